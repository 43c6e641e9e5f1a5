#!/usr/bin/env bash
# Counts instructions per steady frame under callgrind, for each scene a frame
# benchmark measures, and the share spent in our own code (the benchmark binary
# with the C++ runtime it calls) rather than in the GL driver and window system.
# Usage: callgrind_frames.sh <working dir> <benchmark binary> <steady frames>
set -euo pipefail
workdir="$1"; binary="$(realpath "$2")"; frames="$3"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cd "$workdir"
run=(valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/cg.%p" "$binary" "$frames")
if [ -n "${DISPLAY:-}" ]; then
  LP_NUM_THREADS=0 "${run[@]}" >/dev/null 2>&1
else
  LP_NUM_THREADS=0 xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}" >/dev/null 2>&1
fi

own_object="$(basename "$binary")"
for dump in "$out"/cg.*.[0-9]*; do
  name="$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")"
  callgrind_annotate --threshold=100 "$dump" 2>/dev/null | awk -v name="$name" -v frames="$frames" -v own="$own_object" '
    /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
    /\[.*\]$/ {
      ir = $1; gsub(",", "", ir)
      if (index($0, "/" own "]") > 0) ours += ir
      else if ($0 ~ /libstdc\+\+|libm\.so|libgcc_s/) runtime += ir
    }
    END {
      printf "%-14s %12.0f instructions per steady frame; our code %5.2f%% (binary %5.2f%%, C++ runtime %5.2f%%)\n",
             name, total / frames, 100 * (ours + runtime) / total, 100 * ours / total, 100 * runtime / total
    }'
done
