#!/usr/bin/env bash
# Installs what is missing (glmark2 among it), builds, and runs the whole set of
# benchmarks one after the other: boxview's frame, catwalk's frame beside
# glmark2's cat and horse, start-up from exec to the first frame, and the
# import of a large model; then both web pages in headless Chromium. Each
# benchmark's output is kept under build/bench-results/<date>/; a summary of
# every median, range and ratio is printed at the end. Runs on a private Xvfb
# when there is no display. Takes about three minutes.
# Usage: scripts/bench.sh [runs]   (default 5 runs of each benchmark's rounds)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-setup.sh"

runs="${1:-5}"
install_missing_packages "${packages[@]}" glmark2-x11 glmark2-data
configure_and_build "$build_dir"
build_web_pages >/dev/null
install_web_test_packages

results="$build_dir/bench-results/$(date -u +%Y-%m-%dT%H%MZ)"
mkdir -p "$results"

run_all() {
  local build="$1" root="$2" runs="$3" results="$4"
  echo "Measuring boxview's frame ($runs runs)"
  (cd "$root/boxview" && "$build/bench/boxview/crate_frame_benchmark" 300 "$runs") >"$results/crate_frame.txt"
  echo "Measuring catwalk's frame beside glmark2's ($runs runs)"
  (cd "$root/catwalk" && "$build/bench/cat/cat_benchmark" 300 "$runs") >"$results/cat_frame.txt"
  echo "Measuring start-up ($((runs + 2)) runs)"
  "$build/bench/startup/startup_benchmark" "$((runs + 2))" >"$results/startup.txt"
  echo "Measuring a large model's import ($((runs + 4)) runs)"
  "$build/bench/model/bench_model_import" "$build/bench/model/big_model/big.obj" "$((runs + 4))" >"$results/model_import.txt"
}
if [ -n "${DISPLAY:-}" ]; then
  run_all "$build_dir" "$repo_root" "$runs" "$results"
else
  start_private_x_server
  run_all "$build_dir" "$repo_root" "$runs" "$results"
fi

echo "Measuring both web pages ($runs loads each)"
node "$repo_root/web/bench/benchmark.js" "$runs" 300 >"$results/web.txt"

# Each benchmark's first line (date and load) and its summary.
for name in crate_frame cat_frame startup model_import; do
  echo
  echo "== $name ($results/$name.txt)"
  head -n 1 "$results/$name.txt"
  sed -n '/^median and range/,$p' "$results/$name.txt"
done
echo
echo "== web ($results/web.txt)"
cat "$results/web.txt"
