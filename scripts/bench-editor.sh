#!/usr/bin/env bash
# Builds the editor and its reference program in Release mode (build/bench)
# and prints the table of start-up, memory and switch times on full.qv,
# offscreen. Arguments go to the benchmark (--launches N, --rounds N).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADUZUDU_BUILD_BENCH=ON \
      -DRADUZUDU_BUILD_UI=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j2 --target editorbench
QT_QPA_PLATFORM=offscreen build/bench/bench/editorbench "$@" tests/data/full.qv
