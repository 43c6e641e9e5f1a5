#!/usr/bin/env bash
# The programs the README describes under "What it is" (its "**name**:"
# entries) are those of programs.txt: checked on the repository's own files,
# and on small pairs of files that show each kind of disagreement reported.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

# described_programs readme: the names of the "**name**:" entries of the
# "## What it is" section, one a line, sorted.
described_programs() {
  sed -n '/^## What it is$/,/^## /p' "$1" | sed -n 's/^\*\*\([A-Za-z0-9_-]*\)\*\*:.*/\1/p' | sort
}

# listed_programs list: the program names of a programs.txt, sorted.
listed_programs() {
  grep '^[a-z]' "$1" | sort
}

# disagreement readme list: nothing when both name the same programs, else
# one line for each program only one of them names; fails then.
disagreement() {
  local differences
  differences="$(comm -3 <(described_programs "$1") <(listed_programs "$2") |
    sed -e 's/^\t\(.*\)/\1 is in programs.txt but not described in the README/' \
        -e '/ is in programs.txt/!s/.*/& is described in the README but not in programs.txt/')"
  [ -z "$differences" ] || { echo "$differences"; return 1; }
}

# check name expected-status expected-output readme list
check() {
  local output status=0
  output="$(disagreement "$4" "$5")" || status=$?
  verdict "$1" "$status" "$2" "$output" "$3"
}

check "the repository's README and programs.txt" 0 "" "$repo_root/README.md" "$repo_root/programs.txt"

cat >"$scratch/programs.txt" <<'LIST'
# The programs, one name a line.
boxview
catwalk
LIST
cat >"$scratch/agrees.md" <<'README'
# Kelvara

**notaprogram**: a bold line before the section.

## What it is

**catwalk**: a cat.

**boxview**: crates.

## Keys

**Esc**: quits.
README
check "the same programs in another order; bold lines of other sections ignored" 0 "" \
  "$scratch/agrees.md" "$scratch/programs.txt"

cat >"$scratch/missing.md" <<'README'
## What it is

**boxview**: crates.
README
check "a program the README leaves out" 1 "catwalk is in programs.txt but not described in the README" \
  "$scratch/missing.md" "$scratch/programs.txt"

cat >"$scratch/extra.md" <<'README'
## What it is

**boxview**: crates.

**catwalk**: a cat.

**orbit**: planets.
README
check "a program the README describes that programs.txt lacks" 1 \
  "orbit is described in the README but not in programs.txt" "$scratch/extra.md" "$scratch/programs.txt"

finish
