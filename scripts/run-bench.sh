#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised, no sanitizers). Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAXO_BUILD_BENCH=ON \
  -DVAXO_BUILD_TESTS=OFF -DVAXO_BUILD_APP=OFF
cmake --build build-bench -j"$(nproc)" --target vaxo_bench
exec build-bench/bin/vaxo_bench "$@"
