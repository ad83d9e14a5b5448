#!/usr/bin/env bash
# Builds and runs the benchmarks (optimised, no sanitizers). Not part of CI.
#   scripts/run-bench.sh [calc|app|all] [benchmark options]
# calc: the calculation library's benchmarks (the default); app: the
# program's (a layout page, the screen drawing of a form, one edit through the
# library binding, opening a saved return until its first page is drawn, the
# program's cold start to its main window).
set -euo pipefail
cd "$(dirname "$0")/.."
which="calc"
case "${1:-}" in calc|app|all) which="$1"; shift ;; esac
bash scripts/ensure-deps.sh
app=OFF
[ "$which" != calc ] && app=ON
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVAXO_BUILD_BENCH=ON \
  -DVAXO_BUILD_TESTS=OFF -DVAXO_BUILD_APP=$app
targets=()
[ "$which" != app ] && targets+=(vaxo_bench)
[ "$which" != calc ] && targets+=(vaxo_layout_bench vaxo_app_view_bench vaxo_app_binding_bench
  vaxo_app_open_bench vaxo_app_start_bench)
cmake --build build-bench -j"$(nproc)" --target "${targets[@]}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for t in "${targets[@]}"; do
  build-bench/bin/"$t" "$@"
done
