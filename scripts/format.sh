#!/usr/bin/env bash
# Formats the tracked C++ sources with the tree's .clang-format.
#   bash scripts/format.sh          rewrites files in place
#   bash scripts/format.sh --check  changes nothing; fails and names the files
#                                   that differ from the format
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
format="${CLANG_FORMAT:-clang-format}"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [[ "${1:-}" == "--check" ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" "$format" --dry-run -Werror
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" "$format" -i
fi
