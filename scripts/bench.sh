#!/usr/bin/env bash
# Installs what is missing (glmark2 among it), builds, and runs the whole set of
# benchmarks one after the other: boxview's frame, catwalk's frame beside
# glmark2's cat and horse, start-up from exec to the first frame, and the
# import of a large model; then both web pages in headless Chromium beside
# three.js pages of the same scenes. Each
# benchmark's output is kept under build/bench-results/<date>/; a summary of
# every median, range and ratio is printed at the end, and
# docs/benchmark-results.md is written from the outputs with the date, the load
# and the machine. Runs on a private Xvfb when there is no display. Takes about
# three to five minutes.
# Usage: scripts/bench.sh [runs]   (default 5 runs of each benchmark's rounds)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-setup.sh"

runs="${1:-5}"
install_missing_packages "${packages[@]}" glmark2-x11 glmark2-data
configure_and_build "$build_dir"
build_web_pages
install_web_test_packages
install_web_bench_packages

results="$build_dir/bench-results/$(date -u +%Y-%m-%dT%H%MZ)"
mkdir -p "$results"
started="$(date -u '+%Y-%m-%d %H:%M UTC')"
load_at_start="$(cut -d ' ' -f 1-3 /proc/loadavg)"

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
[ -n "${DISPLAY:-}" ] || start_private_x_server
run_all "$build_dir" "$repo_root" "$runs" "$results"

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

# The results file: every benchmark's whole output, in the order they ran,
# under the date, the load and the machine. Nothing in it is typed by hand.
package_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo unknown; }
llvm="$(dpkg-query -W -f='${Depends}' libgl1-mesa-dri | grep -o 'libllvm[0-9]*' | head -n 1)"
results_file="$repo_root/docs/benchmark-results.md"
{
  echo "# Benchmark results"
  echo
  echo "Written by \`scripts/bench.sh $runs\` from the benchmarks' own output; run it again"
  echo "to replace this file. What each figure means: [benchmarks.md](benchmarks.md)."
  echo
  echo "- Date: $started to $(date -u '+%H:%M UTC')"
  echo "- Load average (1, 5, 15 minutes): $load_at_start at the start, $(cut -d ' ' -f 1-3 /proc/loadavg) at the end"
  echo "- Machine: $(nproc) cores, $(grep -m 1 '^model name' /proc/cpuinfo | cut -d : -f 2- | sed 's/^ *//'),"\
    "$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo), Linux $(uname -r)"
  echo "- Desktop: Mesa $(package_version libgl1-mesa-dri) llvmpipe ($llvm $(package_version "$llvm")) under Xvfb"
  echo "- Web: $("$(node "$repo_root/web/chromium.js" | head -n 1)" --version 2>/dev/null | head -n 1), WebGL2 on SwiftShader"
  while IFS= read -r output; do
    echo
    echo "## $(basename "$output" .txt)"
    echo
    echo '```'
    cat "$output"
    echo '```'
  done < <(ls -tr "$results"/*.txt)
} >"$results_file"
echo
echo "Results written to $results_file"
