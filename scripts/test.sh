#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on a private virtual display with a
# private sound server. Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test

jobs=$(nproc)
cmake -S . -B build -G Ninja -DLUMVERA_BUILD_TESTS=ON
cmake --build build -j "$jobs"

# The fuzz target needs clang's libFuzzer and sanitizers, so it has a build tree of its own.
if [ -f fuzz/CMakeLists.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DLUMVERA_BUILD_FUZZ=ON \
    -DLUMVERA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build-fuzz -j "$jobs" --target fuzz_readtag fuzz_mediachecks fuzz_tagformats
fi

# The media and skin tests once more under AddressSanitizer and UBSan: only their programs are
# built in this tree.
sanitized_labels='^(media|skin)$'
cmake -S . -B build-asan -G Ninja -DLUMVERA_BUILD_TESTS=ON -DLUMVERA_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j "$jobs" --target tests_media tests_skin

status=0
scripts/test-env.sh ctest --test-dir build --output-on-failure -j "$(( jobs < 8 ? jobs : 8 ))" \
  --timeout 600 || status=$?
# Full stacks for the leak report, so the suppressions can name what they leave out.
ASAN_OPTIONS=fast_unwind_on_malloc=0:detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  scripts/test-env.sh ctest --test-dir build-asan --output-on-failure -L "$sanitized_labels" \
  -j "$(( jobs < 8 ? jobs : 8 ))" --timeout 600 || status=$?
# The Debian package of the same build, checked with lintian.
scripts/check-package.sh build || status=$?
if [ -f fuzz/CMakeLists.txt ]; then
  ctest --test-dir build-fuzz --output-on-failure -L fuzz || status=$?
fi
exit $status
