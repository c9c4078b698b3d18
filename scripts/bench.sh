#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs them; arguments go to the
# benchmark program (e.g. --benchmark_filter=Read).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRADUZUDU_BUILD_BENCH=ON \
      -DRADUZUDU_BUILD_UI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j2 --target qvbench
build/bench/bench/qvbench "$@"
