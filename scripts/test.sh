#!/usr/bin/env bash
# Builds everything and runs every test; then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzz run of
# the file reader.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake --preset release
cmake --build --preset release
ctest --preset release

# Sanitizer build: any report stops the test program, which fails the run.
# The Qt editor is left out here to keep the run short; its tests run above.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

# Every seed through both fuzz targets, then about a minute of fuzzing.
bash scripts/fuzz.sh 60
