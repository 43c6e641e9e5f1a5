#!/usr/bin/env bash
# Makes the README's pictures with the capture tool and ImageMagick: stills of
# both programs and an animated GIF of the cat walking, into docs/pictures/.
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
for timeline in cat-first crates-turn-zoom cat-walk; do
  "$capture" "$timelines/$timeline.tl" "$frames/$timeline" "$repo_root"
done
convert "$frames/cat-first/cat-first-0000.png" -resize 50% -strip "$pictures/catwalk.png"
convert "$frames/crates-turn-zoom/crates-turn-zoom-0000.png" -resize 50% -strip "$pictures/boxview.png"
# Every 6th frame of a 60 frames per second run: 10 centiseconds apart.
convert -delay 10 -loop 0 "$frames"/cat-walk/cat-walk-*.png -resize 50% -layers Optimize "$pictures/catwalk-walking.gif"
ls -l "$pictures"
