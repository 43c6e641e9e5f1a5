#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${KELVARA_BUILD_DIR:-$repo_root/build}"

packages=(
  g++ make cmake pkg-config
  libglfw3-dev libglm-dev libstb-dev libassimp-dev zlib1g-dev python3-glad
  libgl-dev libgl1-mesa-dri libglx-mesa0
  libgtest-dev
  xvfb xauth xdotool imagemagick valgrind git
)
# Only for the fuzzers (scripts/fuzz.sh): clang and its libFuzzer runtime.
fuzz_packages=(clang libclang-rt-14-dev)

install_missing_packages() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages (apt-get; minutes on a fresh machine): ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure_and_build() {
  local dir="$1"; shift
  echo "Configuring and building in $dir${*:+ ($*)}"
  cmake -S "$repo_root" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

# Starts a private Xvfb that picks its own display number (on a busy machine a
# display chosen by xvfb-run -a was seen to go away in the middle of a run),
# exports DISPLAY for it and stops it when the script exits.
start_private_x_server() {
  display_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n 1 "$display_file")"
}
