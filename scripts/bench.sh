#!/usr/bin/env bash
# Builds the Linux build and runs the benchmark; prints its table.
#   scripts/bench.sh [--quick] [--instructions]
#   scripts/bench.sh --heap-sites [--quick]
# --quick: small counts, only to show that every part runs (CI runs it).
# --instructions: also counts instructions per popup under callgrind (slow).
# --heap-sites: instead, where the popups' heap goes, by allocation site,
#   ours next to the plain Qt program's (heaptrack).
# On Qt's offscreen platform, or on the X server that $DISPLAY names.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build="${BENCH_BUILD_DIR:-build/linux}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)" --target bench_winapi bench_qt bench_firstpaint Mirelda Corvane
if [ "${1:-}" = "--heap-sites" ]; then
  shift
  exec python3 bench/heapsites.py "$build" "$@"
fi
python3 bench/report.py "$build" "$@"
