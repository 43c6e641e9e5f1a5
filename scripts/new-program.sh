#!/usr/bin/env bash
# Starts a program from the template in templates/program: NAME/ with its
# scene (a cube turning in the light, blue while C is held), its entry, its
# shaders, manifest and first timeline, and tests/NAME/ with a test of the
# real program; then NAME in programs.txt and its entry under "What it is" in
# the README, in the words of its manifest. The template's name, newprogram
# (Newprogram where a type's name begins with it), becomes NAME throughout.
# Last it builds the capture tool and makes the program's picture,
# NAME/pictures/NAME.png, which its page and its icon need; --files-only
# leaves that out.
set -euo pipefail
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
template="$repo_root/templates/program"

picture=true
if [ "${1:-}" = --files-only ]; then
  picture=false
  shift
fi
name="${1:-}"
if [ $# -ne 1 ] || ! [[ "$name" =~ ^[a-z][a-z0-9_]*$ ]]; then
  echo "usage: $0 [--files-only] NAME, a lower-case identifier (letters, digits, _; a letter first)" >&2
  exit 2
fi
if [ -e "$repo_root/$name" ] || [ -e "$repo_root/tests/$name" ] || grep -qx "$name" "$repo_root/programs.txt"; then
  echo "$name exists already (a folder $name/ or tests/$name/, or a line of programs.txt)" >&2
  exit 1
fi

Name="$(tr '[:lower:]' '[:upper:]' <<<"${name:0:1}")${name:1}"
# Copies the template's folder $1 to $2, the placeholder replaced in the
# files' text and names.
copy_template() {
  local source="$1" target="$2" file path
  while IFS= read -r -d '' file; do
    path="${file#"$source"/}"
    path="$target/${path//newprogram/$name}"
    mkdir -p "$(dirname "$path")"
    sed -e "s/Newprogram/$Name/g" -e "s/newprogram/$name/g" "$file" >"$path"
  done < <(find "$source" -type f ! -path "$source/tests/*" -print0)
}
copy_template "$template" "$repo_root/$name"
copy_template "$template/tests" "$repo_root/tests/$name"
echo "$name" >>"$repo_root/programs.txt"

# Its entry and picture after the last program's under "What it is".
about="$(sed -n 's/^about | //p' "$repo_root/$name/manifest.txt")"
entry="$(printf '**%s**: %s.\n\n![%s: %s](%s/pictures/%s.png)' "$name" "$about" "$name" "$about" "$name" "$name")"
ENTRY="$entry" awk '
  /^## / { section = $0 }
  section == "## What it is" && /^!\[/ { last = NR }
  { lines[NR] = $0 }
  END { for (i = 1; i <= NR; i++) { print lines[i]; if (i == last) print "\n" ENVIRON["ENTRY"] } }' \
  "$repo_root/README.md" >"$repo_root/README.md.new"
mv "$repo_root/README.md.new" "$repo_root/README.md"

if "$picture"; then
  source "$repo_root/scripts/setup.sh"
  configure_build_tree "$build_dir"
  build_tree "$build_dir" capture
  "$repo_root/tools/capture/make_pictures.sh" "$build_dir" "$name"
fi

cat <<MESSAGE
Wrote $name/ and tests/$name/, added $name to programs.txt and to the README's "What it is".
Run it:            ./scripts/run.sh $name
Its golden frame:  ./scripts/update-golden.sh  (writes tests/golden/references/$name-first-0000.png)
What to change next, in docs/how-it-works.md's "Your own program": the scene ($name/CubeScene.*),
the shaders ($name/shaders/), the keys in $name/manifest.txt, the timelines ($name/timelines/).
MESSAGE
