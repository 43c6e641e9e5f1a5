#!/usr/bin/env bash
# After an intended change to what the programs draw: installs what is
# missing, builds, captures every golden frame again and writes it over its
# reference in tests/golden/references/, then puts each changed one beside
# its committed version in one picture (build/golden-changes/, committed on
# the left). Look at them before committing the new references. The page
# tests and the Windows tests compare their frames with the same references.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing_packages "${packages[@]}"
configure_and_build "$build_dir"

echo "Capturing the golden frames into tests/golden/references/"
[ -n "${DISPLAY:-}" ] || start_private_x_server
KELVARA_UPDATE_GOLDEN=1 ctest --test-dir "$build_dir" -R '/GoldenFrame\.' --output-on-failure
"$repo_root/tools/golden/side-by-side.sh" "$build_dir/golden-changes"
