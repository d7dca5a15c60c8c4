#!/usr/bin/env bash
# Installs what is needed, builds both builds and runs every test:
# the Linux build with its tests, the in-process tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer and under the C++ library's
# debug mode, the Windows cross build with its checks, and a short run of
# every fuzz target.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/linux -j "$jobs"
ctest --test-dir build/linux --output-on-failure -j "$jobs" --timeout 600
# The benchmark with small counts: every part still runs (no figure is checked).
bash scripts/bench.sh --quick

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWITH_SANITIZERS=ON
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 900 -L inprocess

cmake -S . -B build/stdlib-debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWITH_STDLIB_DEBUG=ON
cmake --build build/stdlib-debug -j "$jobs"
ctest --test-dir build/stdlib-debug --output-on-failure -j "$jobs" --timeout 900 -L inprocess

if [ -f cmake/mingw-i686.cmake ]; then
  cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
  cmake --build build/windows -j "$jobs"
  if [ -f tests/pe/CMakeLists.txt ]; then
    ctest --test-dir build/windows --output-on-failure
  fi
fi

# Every fuzz target for a short while: a crash, leak or timeout fails.
bash scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
