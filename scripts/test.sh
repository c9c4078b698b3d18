#!/usr/bin/env bash
# Builds everything and runs every test; then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzz run of
# the file reader.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j2
ctest --test-dir build/release --output-on-failure -j2

# Sanitizer build: any report stops the test program, which fails the run.
# The Qt editor is left out here to keep the run short; its tests run above.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRADUZUDU_SANITIZE=ON -DRADUZUDU_BUILD_UI=OFF
cmake --build build/asan -j2
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j2

# Every seed through both fuzz targets, then about a minute of fuzzing.
bash scripts/fuzz.sh 60
