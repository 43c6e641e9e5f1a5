#!/usr/bin/env bash
# Installs what is missing (clang and its libFuzzer runtime too), builds the
# fuzzers into build-fuzz/ (clang, every target under ASan and UBSan) and runs
# one on a private Xvfb: the corpus it grows and any findings stay in
# build-fuzz/. See fuzz/README.md for what each fuzzer drives.
# Usage: scripts/fuzz.sh model_import|image_load|material_library [seconds, default 600] [workers, default 4]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

fuzzer="${1:-}"
seconds="${2:-600}"
workers="${3:-4}"
case "$fuzzer" in
  # Limits per input: the image fuzzer's allocation limit lies just above the
  # decoder's largest image (maxImageBytes, 256 MiB).
  model_import) limits=(-timeout=10 -rss_limit_mb=4096) ;;
  material_library) limits=(-timeout=10 -rss_limit_mb=2048 -dict="$repo_root/fuzz/material_library/mtl.dict") ;;
  image_load) limits=(-timeout=20 -malloc_limit_mb=300 -rss_limit_mb=3072) ;;
  *) echo "usage: $0 model_import|image_load|material_library [seconds] [workers]" >&2; exit 2 ;;
esac
fuzz_dir="${KELVARA_FUZZ_BUILD_DIR:-$repo_root/build-fuzz}"

install_missing_packages "${packages[@]}" "${fuzz_packages[@]}"
CC=clang CXX=clang++ configure_and_build "$fuzz_dir" -DKELVARA_BUILD_FUZZERS=ON \
  -DKELVARA_BUILD_TESTS=OFF -DKELVARA_BUILD_BENCHMARKS=OFF -DKELVARA_BUILD_TOOLS=OFF

corpus="$fuzz_dir/$fuzzer-corpus"
artifacts="$fuzz_dir/$fuzzer-artifacts"
mkdir -p "$corpus" "$artifacts"
echo "Fuzzing $fuzzer with $workers workers for $seconds seconds; findings go to $artifacts/"
[ -n "${DISPLAY:-}" ] || start_private_x_server
# Mesa's own allocations at exit are not ours, hence detect_leaks=0.
ASAN_OPTIONS=detect_leaks=0 \
  "$fuzz_dir/fuzz/$fuzzer/fuzz_$fuzzer" -fork="$workers" -ignore_crashes=1 -max_total_time="$seconds" \
  "${limits[@]}" -artifact_prefix="$artifacts/" "$corpus" "$repo_root/fuzz/$fuzzer/corpus"
