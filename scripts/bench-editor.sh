#!/usr/bin/env bash
# Builds the editor and its reference program in Release mode (the bench
# preset, build/bench) and prints the table of start-up, memory and switch
# times on full.qv, offscreen. Arguments go to the benchmark (--launches N,
# --rounds N).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake --preset bench >/dev/null
cmake --build --preset bench --target editorbench
QT_QPA_PLATFORM=offscreen build/bench/bench/editorbench "$@" tests/data/full.qv
