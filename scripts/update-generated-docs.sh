#!/usr/bin/env bash
# Writes the generated sections of the documents again from the program's own sources:
#   - the rules in README.md and in the manual page's RULES section (tanvaro-rulebook, from the
#     rules table);
#   - the return at every bet in docs/ODDS.md (tanvaro-odds --bet-table).
# Each section lies between a "<name>: begin" and a "<name>: end" comment line; the tests compare
# the committed sections with what the programs print.
#
#   scripts/update-generated-docs.sh [build folder]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
[ -f "$dir/build.ninja" ] || [ -f "$dir/Makefile" ] || cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target tanvaro-odds tanvaro-rulebook

# splice FILE NAME: put standard input between the section's marker lines of FILE.
splice() {
    local file=$1 name=$2 text
    text=$(mktemp)
    cat >"$text"
    grep -q "$name: begin" "$file" && grep -q "$name: end" "$file" ||
        { echo "$file has no $name section" >&2; rm -f "$text"; exit 1; }
    awk -v name="$name" -v text="$text" '
        index($0, name ": begin") { print; while ((getline line < text) > 0) print line; skip = 1; next }
        index($0, name ": end") { skip = 0 }
        !skip' "$file" >"$file.new"
    mv "$file.new" "$file"
    rm -f "$text"
    echo "$file: $name written"
}

"$dir/rulebook/tanvaro-rulebook" --markdown | splice README.md rules
"$dir/rulebook/tanvaro-rulebook" --man | splice app/desktop/tanvaro.6 rules
"$dir/odds/tanvaro-odds" --bet-table | splice docs/ODDS.md bet-table
