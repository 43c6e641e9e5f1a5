#!/usr/bin/env bash
# MissingFilesMessage.sh program.exe wine-loader scratch-folder: the .exe alone
# in a folder, without the folders its files lie in, started twice under Wine
# on $DISPLAY. With standard output at the null device (as a double-click
# leaves it) a message box titled "Kelvara" comes first; Enter closes it, then
# the program's window opens and Esc ends it with exit code 0. With standard
# output in a file, no box: the file says where the program looked.
set -uo pipefail
exe=$1 wine=$2 folder=$3
deadline=90  # seconds, for each wait: Wine under load is slow, never this slow

rm -rf "$folder" && mkdir -p "$folder/alone" || exit 1
cp "$exe" "$folder/alone/" || exit 1
program="$folder/alone/$(basename "$exe")"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null' EXIT

fail() { echo "FAILED: $*"; exit 1; }

# The ids of the visible windows of the program, the newest last.
windows_of() { xdotool search --onlyvisible --pid "$pid" --name '^Kelvara$' 2>/dev/null; }

# Waits until the program has a visible window of that size (or any other
# size, when the size is prefixed with "not "): echoes its id.
wait_for_window() {
  local want=$1 start=$SECONDS id size
  while (( SECONDS - start < deadline )); do
    for id in $(windows_of); do
      size=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: //p')
      if [ "$want" = "$size" ] || { [ "${want#not }" != "$want" ] && [ -n "$size" ] && [ "${want#not }" != "$size" ]; }; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

wait_for_exit() {
  local start=$SECONDS
  while (( SECONDS - start < deadline )); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.2
  done
  return 124
}

# Started as a double-click leaves it: no one reads standard output.
(cd "$folder" && exec "$wine" "$program" </dev/null >/dev/null 2>&1) &
pid=$!
box=$(wait_for_window "not 800x600") || fail "no message box came"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key --window "$box" Return
window=$(wait_for_window 800x600) || fail "after the message box, no program window"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" Escape
wait_for_exit; code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code after Esc"
pid=""

# Started with its output logged: no box, the words in the log.
(cd "$folder" && exec "$wine" "$program" </dev/null >"$folder/output.txt" 2>&1) &
pid=$!
window=$(wait_for_window 800x600) || fail "with its output logged, no program window (a message box in its way?)"
xdotool windowfocus --sync "$window"
xdotool key --window "$window" Escape
wait_for_exit; code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code after Esc"
pid=""
grep -q "^Cannot find the program's files: looked for " "$folder/output.txt" ||
  fail "the output does not say where the program looked: $(head -c 300 "$folder/output.txt")"
echo "message box, then window, then exit 0; with output logged, where it looked"
