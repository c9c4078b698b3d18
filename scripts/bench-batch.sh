#!/usr/bin/env bash
# Builds the batch benchmark in Release mode and runs it: `check` over 1,000
# copies of tests/data/full.qv against reading them, on one and two threads.
# Arguments: number of copies (default 1000) and of runs (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake --preset bench >/dev/null
cmake --build --preset bench --target batchbench
build/bench/bench/batchbench "$@"
