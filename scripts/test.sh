#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite twice: in
# the normal build, and in the checked build (AddressSanitizer,
# UndefinedBehaviorSanitizer, a GL error check after every GL call). Starts a
# private Xvfb when there is no display. Then builds both web pages and runs
# their tests in headless Chromium, and the Windows executables with their
# tests under Wine, each also when a suite before it failed, and ends with one
# line naming the suites that failed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-setup.sh"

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
[ -n "${DISPLAY:-}" ] || start_private_x_server
failed=()
page_tests_ran=false
windows_tests_ran=false
# Names every suite that failed or did not run, also when a step before the
# page tests (building the pages, npm ci) or the Windows tests (building them)
# fails and so ends the script.
name_failed_suites() {
  "$page_tests_ran" || failed+=("the page tests (not run: a step before them failed, above)")
  "$windows_tests_ran" || failed+=("the Windows tests under Wine (not run: a step before them failed, above)")
  [ ${#failed[@]} -eq 0 ] || echo "Failed: $(printf '%s; ' "${failed[@]}" | sed 's/; $//')" >&2
}
at_exit name_failed_suites
run_suites "$build_dir" "$checked_dir" "$repo_root" || failed+=("the desktop suites (ctest, above)")

build_web_pages
install_web_test_packages
page_tests_ran=true
(cd "$repo_root/web/tests" && npm test) || failed+=("the page tests (npm test, above)")

# The Windows executables under Wine: their own tests and the program tests.
build_windows_tests "$build_dir"
windows_tests_ran=true
run_windows_tests || failed+=("the Windows tests under Wine (ctest in $windows_build_dir, above)")

[ ${#failed[@]} -eq 0 ] || exit 1
echo "All tests passed: desktop, checked build, web pages and Windows under Wine"
