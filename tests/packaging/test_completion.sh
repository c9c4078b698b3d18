#!/usr/bin/env bash
# Completes raduzudu-cli command lines with the installed completion script
# in a folder of known files and compares what is offered with a table.
# Usage: test_completion.sh COMPLETION_SCRIPT
set -uo pipefail

script="$(realpath "$1")"
source /usr/share/bash-completion/bash_completion || exit 1
source "$script" || exit 1

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
touch a.qv b.QV c.txt
mkdir sub

# What is offered for LINE (the cursor at its end), sorted, on one line.
offered() {
    local line="$1"
    COMP_LINE="$line"
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _raduzudu_cli raduzudu-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | paste -sd ' ' -
}

failures=0
while IFS='|' read -r line expected; do
    [[ -z $line ]] && continue
    got="$(offered "$line")"
    if [[ $got != "$expected" ]]; then
        echo "FAILED: '$line' offers '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
done <<'CASES'
raduzudu-cli |check diff names new plan report resave
raduzudu-cli re|report resave
raduzudu-cli -|--help
raduzudu-cli new |a.qv b.QV sub
raduzudu-cli check |a.qv b.QV sub
raduzudu-cli check -|--help --jobs --json
raduzudu-cli check a|a.qv
raduzudu-cli resave a.qv |a.qv b.QV sub
raduzudu-cli report |a.qv b.QV sub
raduzudu-cli report a.qv |a.qv b.QV c.txt sub
raduzudu-cli report --csv a.qv c|c.txt
raduzudu-cli report -|--csv --help --jobs --out-dir
raduzudu-cli diff a.qv |a.qv b.QV sub
raduzudu-cli diff -|--csv --help
raduzudu-cli plan -|--csv --date --help --jobs --out-dir
raduzudu-cli plan --date |
raduzudu-cli plan --date 2027-11-22 |a.qv b.QV sub
raduzudu-cli report --out-dir |sub
raduzudu-cli check --jobs |
raduzudu-cli check --jobs 2 |a.qv b.QV sub
raduzudu-cli names -|--help --import --use
raduzudu-cli names a.qv |a.qv b.QV c.txt sub
raduzudu-cli names --import |sub
raduzudu-cli names --import x.csv |a.qv b.QV sub
CASES
[ "$failures" -eq 0 ] && echo "All completion cases pass."
exit $((failures != 0))
