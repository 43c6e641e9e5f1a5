#!/usr/bin/env bash
# FailureMessages.sh case program.exe wine-loader scratch-folder [program-folder]:
# a failure the user must know about, under Wine on $DISPLAY, started twice.
# With standard output at the null device (as a double-click leaves it) a
# message box titled "Kelvara" comes first and Enter closes it; with standard
# output in a file there is no box and the file holds the message. The cases:
#   missing-files  the .exe alone in a folder, without the folders its files
#                  lie in: after the box (or at once) the window opens, Esc
#                  ends the program with 0, and the file says where it looked
#   no-opengl-3.3  started in program-folder with Mesa limited to OpenGL 3.0:
#                  after the box (or at once) the program ends with -1 (255)
#                  and the file says it could not make its window
set -uo pipefail
case=$1 exe=$2 wine=$3 folder=$4 program_folder=${5:-}
deadline=90  # seconds, for each wait: Wine under load is slow, never this slow

rm -rf "$folder" && mkdir -p "$folder" || exit 1
case $case in
  missing-files)
    mkdir -p "$folder/alone" && cp "$exe" "$folder/alone/" || exit 1
    program="$folder/alone/$(basename "$exe")" start_in=$folder environment=() ;;
  no-opengl-3.3)
    program=$exe start_in=$program_folder environment=(MESA_GL_VERSION_OVERRIDE=3.0) ;;
  *) echo "no case $case"; exit 2 ;;
esac
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null' EXIT

fail() { echo "FAILED ($case): $*"; exit 1; }

# Starts the program with standard output and error at $1.
start() {
  (cd "$start_in" && exec env "${environment[@]}" "$wine" "$program" </dev/null >"$1" 2>&1) &
  pid=$!
}

# Waits until the program has a visible window of that size (or of any other
# size, when the size is prefixed with "not "): echoes its id.
wait_for_window() {
  local want=$1 start=$SECONDS id size
  while (( SECONDS - start < deadline )); do
    for id in $(xdotool search --onlyvisible --pid "$pid" --name '^Kelvara$' 2>/dev/null); do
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

# Waits until the program ends: returns its exit code, 124 after the deadline.
wait_for_exit() {
  local start=$SECONDS
  while (( SECONDS - start < deadline )); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.2
  done
  return 124
}

# What follows the box, or a start without one: as the case has it.
expect_the_rest() {
  local window code
  if [ "$case" = missing-files ]; then
    window=$(wait_for_window 800x600) || fail "$1: no program window"
    xdotool windowfocus --sync "$window"
    xdotool key --window "$window" Escape
    wait_for_exit; code=$?
    [ "$code" -eq 0 ] || fail "$1: the program ended with $code after Esc"
  else
    wait_for_exit; code=$?
    [ "$code" -eq 255 ] || fail "$1: the program ended with $code, not -1"
  fi
  pid=""
}

start /dev/null
box=$(wait_for_window "not 800x600") || fail "no message box came"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key --window "$box" Return
expect_the_rest "after the message box"

start "$folder/output.txt"
expect_the_rest "with its output logged (a message box in its way?)"
case $case in
  missing-files) expected="^Cannot find the program's files: looked for " ;;
  no-opengl-3.3) expected="^Failed to create GLFW window" ;;
esac
grep -q "$expected" "$folder/output.txt" || fail "the output does not match $expected: $(head -c 300 "$folder/output.txt")"
echo "$case: a message box without output, the message in the output"
