#!/usr/bin/env bash
# Every C++ source the repository tracks is formatted as .clang-format says
# (clang-format 14, Debian's): the file and its first difference when not.
# Usage: format_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
format=$(command -v clang-format-14 || command -v clang-format) ||
    { echo "format_test: no clang-format (tools/setup.sh test installs it)" >&2; exit 1; }
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$format" --dry-run -Werror
