#!/usr/bin/env bash
# Fails when the catalogues and the code drift apart: lupdate, run as the maintainer's
# "update_translations" runs it, must leave every catalogue exactly as it is (no new text,
# none vanished). Works on copies, so the tree is never rewritten.
# Usage: check_catalogues.sh <lupdate> [lupdate options and sources...] -ts <catalogue.ts>...
set -euo pipefail

lupdate=$1
shift
arguments=()
while (($#)) && [[ $1 != -ts ]]; do
    arguments+=("$1")
    shift
done
(($# > 1)) || { echo "usage: $0 <lupdate> [options and sources...] -ts <catalogue.ts>..." >&2; exit 2; }
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copies=()
for catalogue in "$@"; do
    cp "$catalogue" "$work/"
    copies+=("$work/$(basename "$catalogue")")
done

output=$("$lupdate" "${arguments[@]}" -ts "${copies[@]}" 2>&1)
status=0
for catalogue in "$@"; do
    if ! cmp -s "$catalogue" "$work/$(basename "$catalogue")"; then
        echo "$(basename "$catalogue") is out of step with the code:"
        diff -u "$catalogue" "$work/$(basename "$catalogue")" || true
        status=1
    fi
done
if ((status)); then
    echo "lupdate said:"
    echo "$output"
fi
exit $status
