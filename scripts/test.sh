#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: in
# the normal build, and in the checked build (AddressSanitizer,
# UndefinedBehaviorSanitizer, a GL error check after every GL call). Starts a
# private Xvfb when there is no display. Then builds both web pages and runs
# their tests in headless Chromium.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-setup.sh"

checked_dir="${KELVARA_CHECKED_BUILD_DIR:-$repo_root/build-checked}"

install_missing_packages "${packages[@]}"
configure_and_build "$build_dir"
configure_and_build "$checked_dir" -DKELVARA_CHECKED=ON -DKELVARA_BUILD_BENCHMARKS=OFF

# Runs both suites, the checked one even when the normal one failed, and fails
# when either did.
run_suites() {
  local status=0
  echo "Running the test suite in $1, then in the checked build $2"
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" --timeout 300 || status=1
  # Leaks in our code fail the run; the suppressions name only GL driver and X libraries.
  LSAN_OPTIONS="suppressions=$3/tests/lsan.supp:print_suppressions=0" \
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
  UBSAN_OPTIONS="print_stacktrace=1" \
    ctest --test-dir "$2" --output-on-failure -j "$(nproc)" --timeout 600 || status=1
  return "$status"
}
if [ -n "${DISPLAY:-}" ]; then
  run_suites "$build_dir" "$checked_dir" "$repo_root"
else
  xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c "$(declare -f run_suites); run_suites '$build_dir' '$checked_dir' '$repo_root'"
fi

build_web_pages
install_web_test_packages
(cd "$repo_root/web/tests" && npm test)
