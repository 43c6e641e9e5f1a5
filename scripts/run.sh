#!/usr/bin/env bash
# Installs what is missing, builds, and runs a program from its working
# directory: catwalk by default, or the one named (boxview, catwalk).
# Without a display it runs the program on a private Xvfb, saves a screenshot
# after a few seconds, closes the window with Esc and prints the exit code.
# "web" builds both programs as pages and serves them on 127.0.0.1; without a
# display it opens both in headless Chromium and saves a screenshot of each.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-setup.sh"

program="${1:-catwalk}"
case "$program" in
  boxview|catwalk|web) ;;
  *) echo "usage: $0 [catwalk|boxview|web]" >&2; exit 2 ;;
esac

if [ "$program" = web ]; then
  install_missing_packages "${packages[@]}"
  build_web_pages
  site="$web_build_dir/site"
  if [ -n "${DISPLAY:-}" ]; then
    exec node "$repo_root/web/serve.js" "$site" "${KELVARA_WEB_PORT:-8080}"
  fi
  chromium="$(find_chromium)"
  mapfile -t flags < <(chromium_headless_flags)
  shots="$web_build_dir/screenshots"
  mkdir -p "$shots"
  node "$repo_root/web/serve.js" "$site" 0 >"$shots/server.txt" &
  server_pid=$!
  profile="$(mktemp -d)"
  trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$profile"' EXIT
  for _ in $(seq 50); do grep -q http "$shots/server.txt" 2>/dev/null && break; sleep 0.1; done
  address="$(grep -o 'http://127.0.0.1:[0-9]*' "$shots/server.txt" | head -n 1)"
  for page in boxview catwalk; do
    "$chromium" "${flags[@]}" --user-data-dir="$profile" --window-size=840,1000 \
      --virtual-time-budget="${KELVARA_SHOT_DELAY:-5}000" --screenshot="$shots/$page.png" \
      "$address/$page.html" >/dev/null 2>&1
    echo "Screenshot: $shots/$page.png"
  done
  exit 0
fi

install_missing_packages "${packages[@]}"
configure_and_build "$build_dir"

cd "$repo_root/$program"
binary="$build_dir/$program/$program"

if [ -n "${DISPLAY:-}" ]; then
  exec "$binary"
fi

shot="$build_dir/screenshots/$program.png"
mkdir -p "$(dirname "$shot")"
start_private_x_server

delay="${KELVARA_SHOT_DELAY:-5}"
echo "Running $program on a private X server; screenshot in $delay seconds, then Esc"
"$binary" </dev/null &
program_pid=$!
sleep "$delay"
window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --pid "$program_pid" --name Kelvara 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.2
done
if [ -n "$window" ]; then
  import -window "$window" "$shot"
  echo "Screenshot: $shot"
  # Held for a moment: the program polls its keys once a frame.
  xdotool windowfocus --sync "$window" keydown Escape sleep 0.5 keyup Escape
else
  echo "$program showed no window: no screenshot" >&2
fi
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "$program did not close after Esc; stopping it" >&2
  kill "$program_pid"
fi
status=0
wait "$program_pid" || status=$?
echo "$program exited with code $status"
exit "$status"
