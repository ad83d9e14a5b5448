#!/usr/bin/env bash
# CI's check that every fuzz target still builds and runs under libFuzzer:
# builds the fuzz_driver_* programs of the given test build (the test
# build's objects linked with libFuzzer's driver, see fuzz/replay) and runs
# each target over its seeds for a few seconds, with the limits and
# sanitizer options of scripts/run-fuzz.sh (scripts/fuzz-options.sh).
#   scripts/check-fuzz-targets.sh [build dir] [seconds per target]
#   (default: build-tests, 4)
# A target that crashes, trips a sanitizer, leaks, passes its time or memory
# budget, or has no driver fails the check; its log is printed. The memory
# budgets are raised by what the test build's code itself takes: GCC pads
# every global of a sanitized library and the loader relocates them, so
# the two calculation libraries alone are about 360 MB resident once they
# ran an input (the clang fuzz build's, 140 MB), 310 MB more in all: the
# budgets get 384 MB more here.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-tests}"
seconds="${2:-4}"

list="$build/fuzz/replay/fuzz_drivers.txt"
if [ ! -f "$list" ]; then
  echo "check-fuzz-targets: no fuzz drivers in $build (libclang-rt-16-dev missing?)" >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)" --target fuzz_drivers

# The fuzz build is clang's, which the test build does not compile with: the
# sources the build writes must compile there as well (clang's limit of
# constant evaluation steps refused tables GCC took).
roots=()
for root in "$build"/include/*; do roots+=(-I "$root"); done
for table in "$build"/calc/position_table_*.cpp; do
  clang++-16 -std=c++20 -fsyntax-only "${roots[@]}" "$table"
done

# Every target in fuzz/ has a driver.
missing=0
for src in fuzz/*.cpp; do
  name="$(basename "$src" .cpp)"
  if ! grep -q "^$name " "$list"; then
    echo "check-fuzz-targets: $name has no driver (add it to a group in fuzz/replay)" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 1

work="$build/fuzz-check"
rm -rf "$work"
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen
export VAXO_FUZZ_CHECK_BUILD="$build" VAXO_FUZZ_CHECK_SECONDS="$seconds" VAXO_FUZZ_CHECK_WORK="$work"
run_one() {
  local name="$1" driver="$2"
  source scripts/fuzz-options.sh
  vaxo_fuzz_sanitizer_env "$name"
  local dir="$VAXO_FUZZ_CHECK_WORK/$name" scratch status=0
  mkdir -p "$dir/corpus" "$dir/artifacts"
  scratch="$(vaxo_fuzz_scratch)"
  # -keep_seed=1: without coverage every seed is kept to be mutated; one
  # seed of the mutations, so that a failing check fails again.
  # shellcheck disable=SC2046
  TMPDIR="$scratch" "$VAXO_FUZZ_CHECK_BUILD/bin/$driver" "$name" $(vaxo_fuzz_limits "$name" 384) \
    -max_total_time="$VAXO_FUZZ_CHECK_SECONDS" -seed=1 -keep_seed=1 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" "$dir/corpus" "fuzz/corpus/$name" >"$dir/log" 2>&1 ||
    status=$?
  rm -rf "$scratch"
  if [ "$status" -eq 0 ]; then
    echo "$name: $(grep -o 'number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$') inputs"
  else
    echo "FAILED: $name (log: $dir/log)"
    tail -n 60 "$dir/log"
    return 1
  fi
}
export -f run_one
status=0
xargs -P "$(nproc)" -L 1 bash -c 'run_one "$@"' _ <"$list" || status=1
exit "$status"
