#!/usr/bin/env bash
# The programs the README describes under "What it is" (its "**name**: what it
# is." entries) are those of programs.txt, each described as the about line
# of its manifest says: checked on the repository's own files, and on small
# sets of files that show each kind of disagreement reported.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

# described_programs readme: "name<tab>text" for each "**name**:" entry of the
# "## What it is" section, its text the entry's paragraph on one line, without
# its name and its closing full stop; sorted.
described_programs() {
  sed -n '/^## What it is$/,/^## /p' "$1" | awk '
    /^\*\*[A-Za-z0-9_-]+\*\*:/ { if (name != "") print name "\t" text
                                 name = $0; sub(/^\*\*/, "", name); sub(/\*\*:.*/, "", name)
                                 text = $0; sub(/^\*\*[A-Za-z0-9_-]+\*\*: */, "", text); next }
    name != "" && /^$/         { print name "\t" text; name = "" }
    name != ""                 { text = text " " $0 }
    END                        { if (name != "") print name "\t" text }' | sed 's/\.$//' | sort
}

# listed_programs list: "name<tab>about" for each program of a programs.txt,
# from <name>/manifest.txt beside it; sorted.
listed_programs() {
  local program
  for program in $(grep '^[a-z]' "$1"); do
    printf '%s\t%s\n' "$program" "$(sed -n 's/^about | //p' "$(dirname "$1")/$program/manifest.txt" 2>/dev/null)"
  done | sort
}

# disagreement readme list: nothing when both name the same programs and
# describe each alike, else one line for each disagreement; fails then.
disagreement() {
  local differences
  differences="$(join -t $'\t' -a 1 -a 2 -o 0,1.2,2.2 -e '<none>' <(described_programs "$1") <(listed_programs "$2") |
    awk -F '\t' '
      $2 == "<none>" { print $1 " is in programs.txt but not described in the README"; next }
      $3 == "<none>" { print $1 " is described in the README but not in programs.txt"; next }
      $2 != $3       { print $1 ": the README says \"" $2 "\", its manifest \"" $3 "\"" }')"
  [ -z "$differences" ] || { echo "$differences"; return 1; }
}

# check name expected-status expected-output readme list
check() {
  local output status=0
  output="$(disagreement "$4" "$5")" || status=$?
  verdict "$1" "$status" "$2" "$output" "$3"
}

check "the repository's README and the programs' manifests" 0 "" "$repo_root/README.md" "$repo_root/programs.txt"

cat >"$scratch/programs.txt" <<'LIST'
# The programs, one name a line.
boxview
catwalk
LIST
mkdir -p "$scratch/boxview" "$scratch/catwalk"
printf '# what boxview is\nabout | crates\nkey | Program | Escape | Esc | quit\n' >"$scratch/boxview/manifest.txt"
printf 'about | a cat on grass; it walks\n' >"$scratch/catwalk/manifest.txt"
cat >"$scratch/agrees.md" <<'README'
# Kelvara

**notaprogram**: a bold line before the section.

## What it is

**catwalk**: a cat on
grass; it walks.

![catwalk](docs/pictures/catwalk.png)

**boxview**: crates.

## Keys

**Esc**: quits.
README
check "the same programs in another order, an entry over two lines; bold lines of other sections ignored" 0 "" \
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

**catwalk**: a cat on grass; it walks.

**orbit**: planets.
README
check "a program the README describes that programs.txt lacks" 1 \
  "orbit is described in the README but not in programs.txt" "$scratch/extra.md" "$scratch/programs.txt"

cat >"$scratch/other-words.md" <<'README'
## What it is

**boxview**: ten crates.

**catwalk**: a cat on grass; it walks.
README
check "a program the README describes otherwise than its manifest" 1 \
  'boxview: the README says "ten crates", its manifest "crates"' "$scratch/other-words.md" "$scratch/programs.txt"

finish
