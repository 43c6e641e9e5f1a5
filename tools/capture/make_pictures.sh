#!/usr/bin/env bash
# Makes the programs' pictures with the capture tool and ImageMagick, each
# into its program's folder, <program>/pictures/: for each program in programs.txt, from each picture line of
# its manifest (picture | timeline | kind), the timeline's saved frames as
#   still                  its first saved frame, as <program>.png
#   animation NAME DELAY   all its saved frames, DELAY centiseconds apart,
#                          as <program>-NAME.gif
# Runs on a private Xvfb when there is no display. With program names after
# the build dir, only their pictures.
# Usage: tools/capture/make_pictures.sh [build dir [program...]]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"
build_dir="$(realpath "${1:-$repo_root/build}")"
capture="$build_dir/tools/capture/capture"
frames="$(mktemp -d)"
at_exit "rm -rf '$frames'"
[ -n "${DISPLAY:-}" ] || start_private_x_server

programs=("${@:2}")
[ ${#programs[@]} -gt 0 ] || mapfile -t programs < <(grep '^[a-z]' "$repo_root/programs.txt")
for program in "${programs[@]}"; do
  pictures="$repo_root/$program/pictures"
  mkdir -p "$pictures"
  while IFS=$'\t' read -r timeline picture; do
    saved="$frames/$timeline"
    "$capture" "$repo_root/$program/timelines/$timeline.tl" "$saved" "$repo_root" </dev/null
    read -r kind name delay <<<"$picture"
    case "$kind" in
      still) convert "$(find "$saved" -name '*.png' | sort | head -n 1)" -resize 50% -strip "$pictures/$program.png" ;;
      animation) convert -delay "$delay" -loop 0 "$saved"/*.png -resize 50% -layers Optimize "$pictures/$program-$name.gif" ;;
      *) echo "$program/manifest.txt: unknown picture kind '$kind'" >&2; exit 1 ;;
    esac
  done < <(manifest_statements "$program" picture)
  ls -l "$pictures"
done
