#!/usr/bin/env bash
# The real programs where no window with a 3.3 core context can be opened:
# each says "Failed to create GLFW window", then GLFW's reason on the next
# line, and exits with 255 (-1).
# Usage: window_failure_test.sh <program binary>...
# The scripts' private X server, within KELVARA_X_DISPLAYS when it is set.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"
set +e
scratch="$(mktemp -d)"
at_exit "rm -rf '$scratch'"
failures=0

# start_xvfb options...: a private Xvfb with an 800 x 600 screen and those
# options, stopped when the script exits; its display (":N") in $display.
start_xvfb() {
  x_screen=800x600x24
  x_server_options=("$@")
  start_private_x_server || exit 1
  display="$DISPLAY"
  echo "Xvfb${*:+ $*} on $display"
}

# expect_failure name reason-pattern env-arguments...: runs every program
# under env with those arguments and checks its exit code and its output.
expect_failure() {
  local name="$1" pattern="$2" program output status
  shift 2
  for program in "${programs[@]}"; do
    status=0
    output="$(cd "$scratch" && timeout 300 env "$@" "$program" 2>"$scratch/stderr")" || status=$?
    if [ "$status" -ne 255 ] || [ "$(sed -n 1p <<<"$output")" != "Failed to create GLFW window" ] ||
        ! sed -n 2p <<<"$output" | grep -qE "$pattern" || [ "$(wc -l <<<"$output")" -ne 2 ]; then
      echo "FAIL $(basename "$program"), $name: exit code $status; expected 255 and GLFW's reason on the second line of:"
      sed 's/^/  /' <<<"$output"
      sed 's/^/  stderr: /' "$scratch/stderr"
      failures=$((failures + 1))
    else
      echo "ok   $(basename "$program"), $name: $(sed -n 2p <<<"$output")"
    fi
  done
}

programs=()
for program in "$@"; do programs+=("$(realpath "$program")"); done

expect_failure "no display" '^X11: .*DISPLAY' -u DISPLAY

start_xvfb -extension GLX
expect_failure "an X server without GLX" '^GLX: .*GLX extension' DISPLAY="$display"

start_xvfb
expect_failure "a driver without a 3.3 core context" '^GLX: .*context' DISPLAY="$display" \
  MESA_GL_VERSION_OVERRIDE=3.0 MESA_GLSL_VERSION_OVERRIDE=130

echo "$failures failed"
[ "$failures" -eq 0 ]
