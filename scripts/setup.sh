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
