#!/usr/bin/env bash
# After an intended change to what the programs draw: installs what is
# missing, builds, captures every golden frame again and writes it over its
# reference in tests/golden/references/. Look at the changed pictures (git
# status lists them) before committing them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages "${packages[@]}"
configure_and_build "$build_dir"

echo "Capturing the golden frames into tests/golden/references/"
update() { KELVARA_UPDATE_GOLDEN=1 ctest --test-dir "$1" -R '^BothPrograms/GoldenFrame\.' --output-on-failure; }
if [ -n "${DISPLAY:-}" ]; then
  update "$build_dir"
else
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$(declare -f update); update '$build_dir'"
fi
git -C "$repo_root" status --short tests/golden/references
