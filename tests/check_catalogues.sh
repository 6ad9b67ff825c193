#!/usr/bin/env bash
# Fails when the catalogues and the code drift apart: lupdate over the window and the
# backend must find every message already translated and nothing that has gone from the
# code. Works on copies, so the tree is never rewritten.
# Usage: check_catalogues.sh <lupdate> <source-dir>
set -euo pipefail

lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for language in de en fr it; do
    cp "$source_dir/i18n/app_$language.ts" "$work/"
    output=$("$lupdate" "$source_dir/ui/main.qml" "$source_dir/backend.cpp" "$source_dir/backend.h" \
        "$source_dir/threaddatabase.cpp" -ts "$work/app_$language.ts" 2>&1)
    if ! grep -q "Found 38 source text(s) (0 new and 38 already existing)" <<<"$output" \
            || grep -qi "obsolete" <<<"$output"; then
        echo "app_$language.ts is out of step with the code:"
        echo "$output"
        status=1
    fi
done
exit $status
