#!/usr/bin/env bash
# Fails when the calculation library adds, subtracts or multiplies amounts
# (calc::Currency) with the bare operators +, -, * (or +=, -=, *=). Amounts
# are combined through AmountAdd, AmountSub and AmountMul, which refuse a
# result outside the amount range instead of wrapping around into a wrong
# figure; only the amount type itself (calc/engine/money/amount.h and
# amount.cpp) works with the bare operators. Arithmetic in floating point
# (an amount converted to long double) cannot wrap and is not reported. The
# tests, which write their expected figures as constants, are not checked.
#
# The sources are read by clang-query with the compile commands of a
# configured build (CMake writes compile_commands.json), so the operands'
# types are the compiler's, not a guess from the text:
#
#   bash scripts/check-amount-arithmetic.sh [build folder, default build-tests]
#
# VAXO_CHECK_JOBS sets how many sources are read at once (default: every
# processor). A source that clang cannot read fails the check as well: what
# it could not read, it could not check.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
build=${1:-build-tests}
jobs=${VAXO_CHECK_JOBS:-$(nproc)}

if ! command -v clang-query >/dev/null 2>&1; then
  echo "check-amount-arithmetic: clang-query is missing (Debian package clang-tools)." >&2
  exit 2
fi
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
  echo "check-amount-arithmetic: $db is missing; configure the build first." >&2
  exit 2
fi
build_abs=$(cd "$build" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The commands are GCC's: clang knows neither -fno-gnu-unique nor some of
# GCC's warnings, and its own warnings are no business of this check.
sed -e 's/ -fno-gnu-unique//g' -e 's/ -Werror\b//g' "$db" >"$work/compile_commands.json"

# The library's sources (calc/) and, in a unity build, the batches of the
# library's targets that include them; not its generated data.
mapfile -t files < <(grep -o '"file": "[^"]*"' "$db" | sed 's/^"file": "//; s/"$//' |
  grep -E "^($src/calc/.*\.cpp|$build_abs/calc/.*/Unity/unity_[0-9]+_cxx\.cxx)$" | sort -u)
if [ ${#files[@]} -eq 0 ]; then
  echo "check-amount-arithmetic: no library source in $db." >&2
  exit 2
fi

# clang 14 has no __builtin_source_location, so libstdc++ 12 declares no
# std::source_location for it; the check only needs the code to parse. Its
# current() is not consteval here: clang 14 refuses a consteval function as
# a parameter's default ("cannot take address of consteval function").
cat >"$work/source_location.h" <<'END'
#if defined(__clang__) && !__has_builtin(__builtin_source_location)
namespace std {
struct source_location {
  static constexpr source_location current() noexcept { return {}; }
  constexpr unsigned line() const noexcept { return 0; }
  constexpr unsigned column() const noexcept { return 0; }
  constexpr const char* file_name() const noexcept { return ""; }
  constexpr const char* function_name() const noexcept { return ""; }
};
}  // namespace std
#endif
END

cat >"$work/query" <<'END'
set output diag
set bind-root false
match binaryOperator(hasAnyOperatorName("+", "-", "*", "+=", "-=", "*="), hasType(isInteger()), hasEitherOperand(ignoringParenImpCasts(expr(hasType(qualType(hasDeclaration(typedefNameDecl(hasName("::calc::Currency"))))))))).bind("raw")
END

mkdir "$work/out"
printf '%s\n' "${files[@]}" | nl -ba -w1 -s' ' |
  xargs -P "$jobs" -L 1 bash -c \
    'clang-query -p "$0" --extra-arg=-w --extra-arg=-include"$0/source_location.h" \
       -f "$0/query" "$2" >"$0/out/$1" 2>&1 || true' "$work"

# Every place once, as a path inside the source tree (the build's copies of
# the headers, one folder per layer, stand for the headers themselves).
found=$(cat "$work"/out/* |
  sed -n 's/^\(.*\):\([0-9]*\):\([0-9]*\): note: "raw" binds here$/\1:\2:\3/p' |
  sed "s|^$build_abs/include/[^/]*/||; s|^$src/||; s|^\./||" | grep -E '^calc/' |
  grep -vE '^calc/engine/money/amount\.(h|cpp):' | sort -u -t: -k1,1 -k2,2n -k3,3n || true)
errors=$(cat "$work"/out/* | grep -E '(^|: )(fatal )?error: ' | sort -u || true)

status=0
if [ -n "$errors" ]; then
  echo "check-amount-arithmetic: clang could not read every source:" >&2
  echo "$errors" >&2
  status=1
fi
if [ -n "$found" ]; then
  echo "Bare arithmetic on amounts (use AmountAdd, AmountSub, AmountMul from" \
    "calc/engine/money/amount.h):" >&2
  while IFS=: read -r path line column; do
    echo "  $path:$line:$column: $(sed -n "${line}p" "$path" | sed 's/^ *//')" >&2
  done <<<"$found"
  status=1
fi
[ $status -eq 0 ] && echo "check-amount-arithmetic: ${#files[@]} sources, no bare amount arithmetic."
exit $status
