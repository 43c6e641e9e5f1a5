#!/usr/bin/env bash
# What the scripts share: the Debian packages the build needs and functions
# that install the missing ones, configure and build a tree, run a step
# quietly and start a private X server. Defines, runs nothing. Sourced by
# run.sh, test.sh, bench.sh, fuzz.sh and update-golden.sh here, by
# tools/capture/make_pictures.sh, tools/memcheck/memcheck.sh,
# bench/support/callgrind_frames.sh and tests/framework/window_failure_test.sh
# for their X server, and by the scripts' own test in tests/harness/.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KELVARA_BUILD_DIR:-$repo_root/build}"

packages=(
  g++ make cmake pkg-config
  libglfw3-dev libglm-dev libstb-dev libassimp-dev zlib1g-dev python3-glad
  libgl-dev libgl1-mesa-dri libglx-mesa0
  libgtest-dev
  xvfb xauth xdotool x11-utils imagemagick valgrind git desktop-file-utils graphviz fonts-dejavu-core
)
# Only for the fuzzers (scripts/fuzz.sh): clang and its libFuzzer runtime.
fuzz_packages=(clang libclang-rt-14-dev)

# The private X server's screen: large enough for every program's window;
# and further Xvfb options, for a test that needs a server of another kind.
x_screen=1024x768x24
x_server_options=()

# at_exit 'command': runs the command when the script exits, after those
# registered before it.
exit_commands=()
at_exit() {
  exit_commands+=("$1")
  trap 'for command in "${exit_commands[@]}"; do eval "$command"; done' EXIT
}

# report_failed_step step log: says which step failed and shows the end of
# what it printed.
report_failed_step() {
  local step="$1" log="$2" shown=40
  echo "Failed: $step" >&2
  if [ "$(wc -l <"$log")" -gt "$shown" ]; then
    echo "Its last $shown lines (all of them in $log):" >&2
  fi
  tail -n "$shown" "$log" | sed 's/^/  /' >&2
}

# run_quietly step command...: runs a command (not a shell function) with its
# output in a log that is shown only when it fails, and kept then.
run_quietly() {
  local step="$1"; shift
  local log status=0
  log="$(mktemp --tmpdir kelvara-XXXXXX.log)"
  "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    report_failed_step "$step (exit code $status)" "$log"
    return "$status"
  fi
  rm -f "$log"
}

# Runs a command as root: directly when root, through sudo otherwise.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

can_become_root() {
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

install_missing_packages() {
  local missing=()
  for package in "$@"; do
    if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! can_become_root; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Installing them needs root, and this user has no sudo. Run this script as root, or have root run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
  echo "Installing missing Debian packages (apt-get; minutes on a fresh machine): ${missing[*]}"
  # Other installs may hold the package lock for a while: wait for it.
  local wait_for_lock=(-o DPkg::Lock::Timeout=600)
  run_quietly "apt-get update" as_root apt-get "${wait_for_lock[@]}" update
  run_quietly "apt-get install ${missing[*]}" as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get "${wait_for_lock[@]}" install -y --no-install-recommends "${missing[@]}"
}

# manifest_statements program statement: the fields after the statement of
# each such line of <program>/manifest.txt, one line each, parted by tabs;
# nothing when the program has no manifest or no such line.
manifest_statements() {
  local manifest="$repo_root/$1/manifest.txt"
  [ -f "$manifest" ] || return 0
  sed -n "s/^$2 | //p" "$manifest" | sed 's/ | /\t/g'
}

# configure_build_tree dir [cmake options...]
configure_build_tree() {
  local dir="$1"; shift
  echo "Configuring $dir${*:+ ($*)}"
  run_quietly "configuring $dir with cmake" cmake -S "$repo_root" -B "$dir" "$@"
}

# build_tree dir [targets...]: all of them when none is named.
build_tree() {
  local dir="$1"; shift
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  echo "Building ${*:-everything} in $dir"
  cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
}

configure_and_build() {
  configure_build_tree "$@"
  build_tree "$1"
}

# One try at a private Xvfb on the display given (empty: Xvfb picks a free one):
# true once a client could connect to it, which then stops when the script
# exits; otherwise stopped, with what it printed in the file named by x_server_log.
# -noreset: without it the server resets when its last client leaves and
# drops a client that connects right then.
try_private_x_server() {
  local wanted="$1" display_file xvfb_pid display=""
  display_file="$(mktemp)"
  Xvfb ${wanted:+"$wanted"} -displayfd 3 -screen 0 "$x_screen" "${x_server_options[@]}" -nolisten tcp -noreset 3>"$display_file" >"$x_server_log" 2>&1 &
  xvfb_pid=$!
  # Generous waits: on a heavily loaded machine Xvfb takes many seconds.
  for _ in $(seq 600); do
    [ -s "$display_file" ] && display=":$(head -n 1 "$display_file")" && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$display_file"
  if [ -n "$display" ]; then
    for _ in $(seq 600); do
      if DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1; then
        at_exit "kill $xvfb_pid 2>/dev/null || true"
        export DISPLAY="$display"
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  return 1
}

# Starts a private Xvfb (on a busy machine a display chosen by xvfb-run -a was
# seen to go away in the middle of a run), exports DISPLAY for it and stops it
# when the script exits. With KELVARA_X_DISPLAYS set ("200-299", or one number)
# it takes a free display in that range, so that two runs given ranges apart
# never meet; unset, Xvfb picks a free one itself. A server that fails to start
# or to accept a client is tried again.
start_private_x_server() {
  local displays=("" "" "") first last
  if [ -n "${KELVARA_X_DISPLAYS:-}" ]; then
    if [[ ! "$KELVARA_X_DISPLAYS" =~ ^([0-9]{1,5})(-([0-9]{1,5}))?$ ]] ||
      [ "${BASH_REMATCH[1]}" -gt "${BASH_REMATCH[3]:-${BASH_REMATCH[1]}}" ]; then
      echo "Failed: KELVARA_X_DISPLAYS is \"$KELVARA_X_DISPLAYS\", not a range such as 200-299" >&2
      return 1
    fi
    first="${BASH_REMATCH[1]}"
    last="${BASH_REMATCH[3]:-$first}"
    # Starting at a number of this shell's own, so that runs side by side seldom meet.
    mapfile -t displays < <(seq "$first" "$last" | awk -v n="$((last - first + 1))" -v s="$$" \
      '{ a[NR] = $0 } END { for (i = 0; i < n; i++) print ":" a[(s + i) % n + 1] }')
  fi
  x_server_log="$(mktemp --tmpdir kelvara-xvfb-XXXXXX.log)"
  at_exit "rm -f '$x_server_log'"
  for display in "${displays[@]}"; do
    try_private_x_server "$display" && return 0
  done
  report_failed_step "starting a private X server (Xvfb${KELVARA_X_DISPLAYS:+ in displays $KELVARA_X_DISPLAYS} -screen 0 $x_screen)" "$x_server_log"
  return 1
}
