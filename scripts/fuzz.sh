#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60), four at
# a time. Prints one line per target and ends with "N passed, N failed"; a
# target passes when it found nothing. Each target's corpus grows in
# build/fuzz/corpus/<target> from run to run; what a target found is saved as
# build/fuzz/crashes/<target>-*. Names after SECONDS run only those targets.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${1:-60}"
shift || true
bash scripts/install-deps.sh

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWITH_FUZZERS=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build "$build" -j 4 --target fuzzers

targets=(resfile stringtable dlgtemplate placement codepage dlginit icon dialog)
[ $# -gt 0 ] && targets=("$@")
# Targets whose global state is only what they set up themselves are checked for leaks.
leak_checked=" resfile stringtable dlgtemplate placement "

mkdir -p "$build/crashes" "$build/logs"
run() {
  local t="$1" leaks=0
  [[ "$leak_checked" == *" $t "* ]] && leaks=1
  mkdir -p "$build/corpus/$t"
  rm -f "$build/crashes/$t"-*
  ASAN_OPTIONS="detect_leaks=$leaks" \
  LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz/${t}_fuzzer" "$build/corpus/$t" "$build/fuzz/seeds/$t" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" \
      > "$build/logs/$t.log" 2>&1 || true
}

pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge 4 ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
wait

passed=0
failed=0
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
  crashes="$(find "$build/crashes" -name "$t-*" | wc -l)"
  if [ -n "$execs" ] && [ "$crashes" -eq 0 ]; then
    passed=$((passed + 1)); verdict=passed
  else
    failed=$((failed + 1)); verdict="FAILED (see $log)"
  fi
  printf '%-12s %10s executions, coverage %6s, %d crashes: %s\n' "$t" "${execs:-0}" "${cov:-0}" "$crashes" "$verdict"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
