#!/usr/bin/env bash
# valgrind memcheck of both programs' scenes through the real shell, a few
# hundred frames each (the capture tool's session timelines), on a private
# Xvfb when there is no display.
# Prints each run's error summary and definite leaks; exits non-zero when
# memcheck finds an invalid access or a definite leak.
# Usage: tools/memcheck/memcheck.sh [build dir]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"
build_dir="$(realpath "${1:-$repo_root/build}")"
out="$(mktemp -d)"
status=0
[ -n "${DISPLAY:-}" ] || start_private_x_server
timelines=(boxview/timelines/crates-session catwalk/timelines/cat-session)
for i in "${!timelines[@]}"; do
  timeline="$(basename "${timelines[$i]}")"
  log="$out/$timeline.log"
  echo "[$((i + 1))/${#timelines[@]}] $timeline under memcheck (minutes: valgrind runs the software rasteriser too)"
  started=$SECONDS
  LP_NUM_THREADS=0 valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite --keep-debuginfo=yes \
      --show-leak-kinds=definite --suppressions="$repo_root/tools/memcheck/driver.supp" \
      "$build_dir/tools/capture/capture" "$repo_root/${timelines[$i]}.tl" "$out/frames" \
      >"$log" 2>&1 || status=$?
  echo "$timeline ($((SECONDS - started)) s): $(grep -E 'ERROR SUMMARY' "$log" | tail -n 1 | sed 's/^==[0-9]*== //')"
  grep -E 'definitely lost:' "$log" | tail -n 1 | sed 's/^==[0-9]*== /  /' || true
done
echo "logs in $out"
exit "$status"
