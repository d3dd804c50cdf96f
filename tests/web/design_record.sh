#!/usr/bin/env bash
# Records what the native tl494-calc answers to each query of QUERIES (one
# line of arguments each; # comments), in a UTF-8 locale: the query, then
# each line of its output ("out:"), of its JSON output ("json:") and of its
# error output ("err:"), and its exit status. The engine test compares the
# page's module with this record, and the cli preset's test keeps the record
# up to date:
#   tests/web/design_record.sh build/ci/cli/tl494-calc tests/web/design_queries.txt \
#       > tests/web/design_record.txt
# A cross build's tl494-calc runs through EMULATOR, the optional third
# argument (qemu-aarch64).
set -euo pipefail
calc=${1:?usage: design_record.sh TL494-CALC QUERIES [EMULATOR]}
queries=${2:?usage: design_record.sh TL494-CALC QUERIES [EMULATOR]}
run=("$calc")
[[ -z "${3:-}" ]] || run=("$3" "$calc")
export LC_ALL=C.UTF-8
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
while IFS= read -r query; do
    [[ -z "$query" || "$query" == \#* ]] && continue
    read -r -a arguments <<<"$query"
    echo "\$ $query"
    status=0
    "${run[@]}" "${arguments[@]}" 2>"$errors" | sed 's/^/out: /' || status=${PIPESTATUS[0]}
    "${run[@]}" "${arguments[@]}" --json 2>/dev/null | sed 's/^/json: /' || true
    sed 's/^/err: /' "$errors"
    echo "exit: $status"
done <"$queries"
