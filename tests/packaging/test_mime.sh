#!/usr/bin/env bash
# Builds a MIME database in a scratch folder from the file type alone, as
# shared-mime-info's trigger does on the machine, and checks that ".qv" names
# and the "; QV " first line both lead to application/x-raduzudu.
# Usage: test_mime.sh raduzudu-mime.xml
set -euo pipefail
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/mime/packages"
cp "$1" "$scratch/mime/packages/raduzudu.xml"
# update-mime-database says what it rejects on standard error and goes on.
errors="$(XDG_DATA_HOME="$scratch" XDG_DATA_DIRS="$scratch" update-mime-database "$scratch/mime" 2>&1 >/dev/null)"
[ -z "$errors" ] || { echo "FAILED: update-mime-database: $errors"; exit 1; }
grep -q '^[0-9]*:application/x-raduzudu:\*\.qv$' "$scratch/mime/globs2" ||
    { echo "FAILED: no *.qv glob"; cat "$scratch/mime/globs2"; exit 1; }
grep -q 'application/x-raduzudu' "$scratch/mime/magic" ||
    { echo "FAILED: no content match"; exit 1; }
[ -f "$scratch/mime/application/x-raduzudu.xml" ] || { echo "FAILED: type not built"; exit 1; }
echo "The file type builds."
