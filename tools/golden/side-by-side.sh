#!/usr/bin/env bash
# Puts every golden reference that differs from its committed version beside
# that version in one picture, committed on the left and new on the right,
# and prints where each picture went. A reference with no committed version
# yet is copied alone.
# Usage: side-by-side.sh [output dir]   (default: build/golden-changes)
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
references=tests/golden/references
out="$(realpath -m "${1:-$repo_root/build/golden-changes}")"
rm -rf "$out"
mkdir -p "$out"

cd "$repo_root"
changed=0
while IFS= read -r -d '' file; do
  name="$(basename "$file")"
  if git cat-file -e "HEAD:$file" 2>/dev/null; then
    git show "HEAD:$file" >"$out/committed-$name"
    # A white bar between the two keeps their edges apart.
    convert "$out/committed-$name" \( -size 8x1 xc:white \) "$file" -background white +append "$out/$name"
    rm "$out/committed-$name"
    echo "$out/$name: committed (left) and new (right)"
  else
    cp "$file" "$out/$name"
    echo "$out/$name: new, nothing committed"
  fi
  changed=$((changed + 1))
done < <(git diff -z --name-only --diff-filter=d HEAD -- "$references"; git ls-files -z --others --exclude-standard -- "$references")
[ "$changed" -gt 0 ] || echo "No golden reference differs from the committed one."
