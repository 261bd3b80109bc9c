#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, AddressSanitizer and UBSan) and
# runs every fuzz target for SECONDS each, on a copy of its corpus from
# fuzz/corpus/ (new finds stay in build/fuzz/corpus/, the committed corpus
# is left as it is). Prints per target the runs executed and any crash;
# the crashing inputs are kept in build/fuzz/crashes/. Exits 1 when a
# target crashed.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET]     (default 600)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"

targets=(image_files ini_file tool_json text_recog reading_pass)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/fuzz_}"

out=build/fuzz
mkdir -p "$out/corpus" "$out/crashes" "$out/logs"
failed=0
for t in "${targets[@]}"; do
  corpus="$out/corpus/$t"
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  extra=()
  # A frame of the game window, written out as a BMP, takes a few MB, and
  # the fuzzer holds every input it keeps: AddressSanitizer's quarantine is
  # cut down to leave room for them under the memory limit.
  asan="${ASAN_OPTIONS:-}"
  if [ "$t" = reading_pass ]; then
    extra+=(-max_len=4000000)
    asan="${asan:+$asan:}quarantine_size_mb=32"
  fi
  log="$out/logs/$t.log"
  set +e
  ASAN_OPTIONS="$asan" "$out/fuzz/fuzz_$t" "$corpus" -max_total_time="$seconds" -rss_limit_mb=600 -timeout=3 \
    -print_final_stats=1 -artifact_prefix="$out/crashes/$t-" "${extra[@]}" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  if [ "$rc" -eq 0 ]; then
    printf 'fuzz %-13s %10s runs, no crash\n' "$t" "${runs:-?}"
  else
    failed=1
    printf 'fuzz %-13s %10s runs, CRASH (exit %d), log %s\n' "$t" "${runs:-?}" "$rc" "$log"
    grep -aE '^==[0-9]+==ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -5 | sed 's/^/    /'
  fi
done
exit "$failed"
