#!/usr/bin/env bash
# Builds everything (installing missing Debian packages first) and runs every test twice:
# in the normal build, and in a build with AddressSanitizer and UndefinedBehaviorSanitizer; then the tests
# where threads meet (the list in tests/CMakeLists.txt) a third time, under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
root=$(pwd)

echo "== build"
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

echo "== sanitized build (ASan + UBSan)"
# The sanitized build reads the content the first build generated.
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DTHRUMBO_SANITIZE=ON \
  -DTHRUMBO_BUILD_BENCH=OFF -DTHRUMBO_BUILD_CONTENT=OFF -DTHRUMBO_RESOURCES_DIR="$root/build/Resources"
echo "== sanitized tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

echo "== ThreadSanitizer build of the threaded tests"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DTHRUMBO_TSAN=ON -DTHRUMBO_BUILD_BENCH=OFF -DTHRUMBO_BUILD_CONTENT=OFF \
  -DTHRUMBO_RESOURCES_DIR="$root/build/Resources" >/dev/null
cmake --build build-tsan -j "$jobs" --target thrumbo_threaded_tests
echo "== threaded tests under ThreadSanitizer"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir build-tsan -L threaded --output-on-failure -j "$jobs" --timeout 600
