#!/usr/bin/env bash
# Fails when a C++ file tracked by git is not formatted as .clang-format says,
# and prints the command that formats it. Changes nothing itself.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format not found (scripts/ensure-deps.sh installs it)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] && exit 0

bad=()
while IFS= read -r file; do
  bad+=("$file")
done < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 100 -P "$(nproc)" clang-format --dry-run -Werror 2>&1 |
  sed -nE 's/^(.+\.(cpp|h)):[0-9]+:[0-9]+: (error|warning): .*/\1/p' | sort -u)

if [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted ($(clang-format --version | head -n1)):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  echo "Fix with:" >&2
  printf '  clang-format -i' >&2
  printf ' %q' "${bad[@]}" >&2
  printf '\n' >&2
  exit 1
fi
echo "Formatting: ${#files[@]} files checked."
