#!/usr/bin/env bash
# Builds the two fuzz targets of the .qv reader (fuzz/) with clang++-14 and
# libFuzzer, runs each once over every seed file, then lets both fuzz for
# SECONDS (default 60) at the same time, each over a fresh copy of the seeds.
# Fails when a target crashes, leaks, hangs, trips a sanitizer or breaks its
# round-trip check; the input that did it is kept under <build>/artifacts/.
# Usage: scripts/fuzz.sh [SECONDS]   (build folder: $RADUZUDU_FUZZ_DIR, default build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
out="${RADUZUDU_FUZZ_DIR:-build/fuzz}"
targets=(fuzz_read fuzz_roundtrip)

cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j2
"$out/qv_fuzz_dict" > "$out/qv.dict"

seeds=(tests/data/*.qv fuzz/seeds/*)
mkdir -p "$out/artifacts"
status=0

for t in "${targets[@]}"; do
  if ! "$out/$t" "${seeds[@]}" > "$out/$t-seeds.log" 2>&1; then
    echo "FAILED: $t on the seed files (log: $out/$t-seeds.log)"
    tail -n 40 "$out/$t-seeds.log"
    status=1
  fi
done
[ "$status" -eq 0 ] || exit 1
echo "Seed files: ${#seeds[@]} inputs pass both targets."

# Inputs up to 8 KiB keep the runs fast; the targets feed the reader in small
# pieces, so line and chunk boundaries are still crossed, and very long lines
# are the hostile-input tests' job.
pids=()
for t in "${targets[@]}"; do
  corpus="$out/corpus-$t"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "${seeds[@]}" "$corpus/"
  "$out/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -dict="$out/qv.dict" -artifact_prefix="$out/artifacts/$t-" -print_final_stats=1 \
    "$corpus" > "$out/$t.log" 2>&1 &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "$t: ${seconds} s, $runs executions, no finding (log: $out/$t.log)"
  else
    echo "FAILED: $t found a problem (log: $out/$t.log)"
    grep -E 'ERROR|BROKEN|SUMMARY|Test unit written' "$out/$t.log" | head -n 20
    status=1
  fi
done
exit "$status"
