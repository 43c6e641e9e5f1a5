#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite, on a
# private Xvfb when there is no display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages "${packages[@]}"
configure_and_build "$build_dir"

run_ctest() {
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 300
}
if [ -n "${DISPLAY:-}" ]; then
  run_ctest "$build_dir"
else
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$(declare -f run_ctest); run_ctest '$build_dir'"
fi
