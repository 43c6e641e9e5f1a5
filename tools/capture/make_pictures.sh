#!/usr/bin/env bash
# Makes the README's pictures with the capture tool and ImageMagick: stills of
# both programs and an animated GIF of the cat walking, into docs/pictures/.
# Usage: tools/capture/make_pictures.sh [build dir]   (needs a display or xvfb-run)
set -euo pipefail
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="$(realpath "${1:-$repo_root/build}")"
capture="$build_dir/tools/capture/capture"
timelines="$repo_root/tools/capture/timelines"
pictures="$repo_root/docs/pictures"
frames="$(mktemp -d)"
trap 'rm -rf "$frames"' EXIT

run() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1024x768x24" "$@"; fi
}

mkdir -p "$pictures"
for timeline in cat-first crates-turn-zoom cat-walk; do
  run "$capture" "$timelines/$timeline.tl" "$frames/$timeline" "$repo_root"
done
convert "$frames/cat-first/cat-first-0000.png" -resize 50% -strip "$pictures/catwalk.png"
convert "$frames/crates-turn-zoom/crates-turn-zoom-0000.png" -resize 50% -strip "$pictures/boxview.png"
# Every 6th frame of a 60 frames per second run: 10 centiseconds apart.
convert -delay 10 -loop 0 "$frames"/cat-walk/cat-walk-*.png -resize 50% -layers Optimize "$pictures/catwalk-walking.gif"
ls -l "$pictures"
