#!/usr/bin/env bash
# Builds the benchmarks in Release mode and runs them; arguments go to the
# benchmark program (e.g. --benchmark_filter=Read).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake --preset bench >/dev/null
cmake --build --preset bench --target qvbench
build/bench/bench/qvbench "$@"
