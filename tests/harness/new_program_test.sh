#!/usr/bin/env bash
# scripts/new-program.sh --files-only, run in a small copy of the
# repository: the names it refuses leave everything as it was; a good name
# gets the template's files with the name in place of the template's, its
# line in programs.txt and its entry in the README, which then agrees with
# the manifests as the README's own test sees it.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

copy="$scratch/repo"
mkdir -p "$copy/scripts" "$copy/boxview" "$copy/tests/catwalk"
cp -r "$repo_root/templates" "$copy/"
cp "$repo_root/scripts/new-program.sh" "$copy/scripts/"
printf '# The programs.\nboxview\ncatwalk\n' >"$copy/programs.txt"
printf 'about | crates\n' >"$copy/boxview/manifest.txt"
mkdir -p "$copy/catwalk"
printf 'about | a cat\n' >"$copy/catwalk/manifest.txt"
cat >"$copy/README.md" <<'README'
# Kelvara

## What it is

**boxview**: crates.

![boxview: crates](docs/pictures/boxview.png)

**catwalk**: a
cat.

![catwalk: a cat](docs/pictures/catwalk.png)

Each opens one window.

## Keys

![keys](docs/pictures/keys.png)
README

# The copy's files with their contents, to see that nothing changed.
snapshot() { (cd "$copy" && find . -type f | sort | xargs sha256sum); }
before="$(snapshot)"

usage="usage: $copy/scripts/new-program.sh [--files-only] NAME, a lower-case identifier (letters, digits, _; a letter first)"
# name | expected status | expected message
refused=(
  "Cube|2|$usage"
  "9lives|2|$usage"
  "my-prog|2|$usage"
  "two words|2|$usage"
  "|2|$usage"
  "boxview|1|boxview exists already (a folder boxview/ or tests/boxview/, or a line of programs.txt)"
  "catwalk|1|catwalk exists already (a folder catwalk/ or tests/catwalk/, or a line of programs.txt)"
)
for case in "${refused[@]}"; do
  IFS='|' read -r name expected message <<<"$case"
  output="$("$copy/scripts/new-program.sh" --files-only "$name" 2>&1)"
  status=$?
  [ "$(snapshot)" = "$before" ] || output="$output (and the files changed)"
  verdict "refuses '$name'" "$status" "$expected" "$output" "$message"
done

output="$("$copy/scripts/new-program.sh" --files-only my_cube 2>&1 >/dev/null)"
verdict "writes my_cube" $? 0 "$output" ""

# Each template file at its place, the name replaced in its path and text.
expected_files="$(cd "$copy/templates/program" && find . -type f | sed -e 's|^\./tests/|tests/my_cube/|' -e 's|^\./|my_cube/|' \
  -e 's/newprogram/my_cube/g' | sort)"
written_files="$(cd "$copy" && find my_cube tests/my_cube -type f | sort)"
verdict "the template's files, renamed" 0 0 "$written_files" "$expected_files"
verdict "no trace of the template's name" 0 0 "$(grep -rli newprogram "$copy/my_cube" "$copy/tests/my_cube")" ""
verdict "the entry's names" 0 0 "$(grep -o 'My_cube\b\|my_cubeEntry\|"my_cube"' "$copy/my_cube/Program.cpp" | sort -u)" \
  "$(printf '"my_cube"\nMy_cube\nmy_cubeEntry')"
verdict "programs.txt ends with it" 0 0 "$(tail -n 2 "$copy/programs.txt")" "$(printf 'catwalk\nmy_cube')"
verdict "the README describes it after catwalk" 0 0 "$(sed -n '/^!\[catwalk/,/^Each/p' "$copy/README.md")" \
  "$(printf '![catwalk: a cat](docs/pictures/catwalk.png)\n\n**my_cube**: a cube turning in the light.\n\n![my_cube: a cube turning in the light](my_cube/pictures/my_cube.png)\n\nEach opens one window.')"
verdict "the README's other sections as they were" 0 0 "$(sed -n '/^## Keys/,$p' "$copy/README.md")" \
  "$(printf '## Keys\n\n![keys](docs/pictures/keys.png)')"

output="$("$copy/scripts/new-program.sh" --files-only my_cube 2>&1)"
verdict "refuses my_cube the second time" $? 1 "$output" \
  "my_cube exists already (a folder my_cube/ or tests/my_cube/, or a line of programs.txt)"

finish
