#!/usr/bin/env bash
# Checks the C++ lines changed by the last commit (or since BASE) against .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-HEAD~1}
git rev-parse -q --verify "$base^{commit}" >/dev/null || exit 0
diff_tool=$(command -v clang-format-diff-14 || command -v clang-format-diff || true)
[ -n "$diff_tool" ] || { echo "check_format: clang-format-diff not found" >&2; exit 1; }
out=$(git diff -U0 --no-color "$base" -- '*.cpp' '*.hpp' | "$diff_tool" -p1 || true)
if [ -n "$out" ]; then
  printf '%s\n' "$out"
  echo "check_format: the lines above differ from .clang-format (run clang-format -i on them)" >&2
  exit 1
fi
