#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs
# every test. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-deps.sh
start=$(date +%s)
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DVAXO_SANITIZE=ON -DVAXO_WERROR=ON -DVAXO_BUILD_TESTS=ON
cmake --build build-tests -j"$(nproc)"
built=$(date +%s)
export QT_QPA_PLATFORM=offscreen
# Five frames of an allocation's stack name its owner; the default thirty are
# unwound on every allocation and cost about a seventh of the tests' time.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=5
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-tests --output-on-failure -j"$(nproc)" --timeout 600
echo "build: $((built - start)) s, tests: $(( $(date +%s) - built )) s"
