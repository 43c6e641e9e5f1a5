#!/usr/bin/env bash
# Makes the README's pictures with the capture tool and ImageMagick, into
# docs/pictures/: for each program in programs.txt, from each of its
# timelines that has a picture line,
#   # picture: still                  its first saved frame, as <program>.png
#   # picture: animation NAME DELAY   all its saved frames, DELAY centiseconds
#                                     apart, as <program>-NAME.gif
# Runs on a private Xvfb when there is no display.
# Usage: tools/capture/make_pictures.sh [build dir]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"
build_dir="$(realpath "${1:-$repo_root/build}")"
capture="$build_dir/tools/capture/capture"
timelines="$repo_root/tools/capture/timelines"
pictures="$repo_root/docs/pictures"
frames="$(mktemp -d)"
at_exit "rm -rf '$frames'"
[ -n "${DISPLAY:-}" ] || start_private_x_server

mkdir -p "$pictures"
mapfile -t programs < <(grep '^[a-z]' "$repo_root/programs.txt")
for program in "${programs[@]}"; do
  for timeline in "$timelines"/*.tl; do
    picture="$(sed -n 's/^# picture: //p' "$timeline")"
    [ -n "$picture" ] && grep -qx "program $program" "$timeline" || continue
    saved="$frames/$(basename "$timeline" .tl)"
    "$capture" "$timeline" "$saved" "$repo_root"
    read -r kind name delay <<<"$picture"
    case "$kind" in
      still) convert "$(find "$saved" -name '*.png' | sort | head -n 1)" -resize 50% -strip "$pictures/$program.png" ;;
      animation) convert -delay "$delay" -loop 0 "$saved"/*.png -resize 50% -layers Optimize "$pictures/$program-$name.gif" ;;
      *) echo "$timeline: unknown picture kind '$kind'" >&2; exit 1 ;;
    esac
  done
done
ls -l "$pictures"
