#!/usr/bin/env bash
# Installs what is missing, builds, and runs a program from its working
# directory: catwalk by default, or the one named (any of programs.txt).
# Without a display it runs the program on a private Xvfb, saves a screenshot
# after a few seconds, closes the window with Esc and prints the exit code.
# "web" builds every program as a page and serves them on 127.0.0.1; without a
# display it opens each in headless Chromium and saves a screenshot of each.
# "windows [program]" cross-builds every program as an .exe file, packs
# build-windows/kelvara-windows.zip and runs the one named (catwalk by
# default) under Wine, as above.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-setup.sh"

mapfile -t programs < <(grep '^[a-z]' "$repo_root/programs.txt")
usage="usage: $0 [$(IFS='|'; echo "${programs[*]}")|web|windows [program]]"
is_program() { [[ " ${programs[*]} " == *" $1 "* ]]; }
program="${1:-catwalk}"
if [ "$program" != web ] && [ "$program" != windows ] && ! is_program "$program"; then
  echo "$usage" >&2
  exit 2
fi

if [ "$program" = web ]; then
  install_missing_packages "${packages[@]}"
  # The program pages only: the test pages are not served.
  build_web_pages "${programs[@]}"
  site="$web_build_dir/site"
  if [ -n "${DISPLAY:-}" ]; then
    exec node "$repo_root/web/serve.js" "$site" "${KELVARA_WEB_PORT:-8080}"
  fi
  chromium_command="$(node "$repo_root/web/chromium.js")"
  mapfile -t chromium <<<"$chromium_command"
  shots="$web_build_dir/screenshots"
  mkdir -p "$shots"
  node "$repo_root/web/serve.js" "$site" 0 >"$shots/server.txt" 2>&1 &
  server_pid=$!
  profile="$(mktemp -d)"
  at_exit "kill $server_pid 2>/dev/null || true; rm -rf '$profile'"
  for _ in $(seq 50); do grep -q http "$shots/server.txt" 2>/dev/null && break; sleep 0.1; done
  address="$(grep -o 'http://127.0.0.1:[0-9]*' "$shots/server.txt" | head -n 1 || true)"
  if [ -z "$address" ]; then
    report_failed_step "starting the page server (web/serve.js)" "$shots/server.txt"
    exit 1
  fi
  for page in "${programs[@]}"; do
    rm -f "$shots/$page.png"
    run_quietly "headless Chromium taking a screenshot of $page" \
      "${chromium[@]}" --user-data-dir="$profile" --window-size=840,1000 \
      --virtual-time-budget="${KELVARA_SHOT_DELAY:-5}000" --screenshot="$shots/$page.png" "$address/$page.html"
    if [ ! -s "$shots/$page.png" ]; then
      echo "Failed: headless Chromium exited without a screenshot of $page" >&2
      exit 1
    fi
    echo "Screenshot: $shots/$page.png"
  done
  exit 0
fi

# The command that runs the program, from its working directory.
if [ "$program" = windows ]; then
  program="${2:-catwalk}"
  if ! is_program "$program"; then
    echo "$usage" >&2
    exit 2
  fi
  build_windows_programs
  echo "Windows zip: $windows_build_dir/kelvara-windows.zip"
  prepare_wine_prefix
  build_dir="$windows_build_dir"
  command=("$wine_loader" "$build_dir/$program/$program.exe")
else
  install_missing_packages "${packages[@]}"
  configure_build_tree "$build_dir"
  build_tree "$build_dir" "$program"
  command=("$build_dir/$program/$program")
fi

cd "$repo_root/$program"

if [ -n "${DISPLAY:-}" ]; then
  exec "${command[@]}"
fi

shot="$build_dir/screenshots/$program.png"
mkdir -p "$(dirname "$shot")"
start_private_x_server

delay="${KELVARA_SHOT_DELAY:-5}"
echo "Running $program on a private X server; screenshot in $delay seconds, then Esc"
"${command[@]}" </dev/null &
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
[ "${1:-}" != windows ] || wine_prefix_done
exit "$status"
