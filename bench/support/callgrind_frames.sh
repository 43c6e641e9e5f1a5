#!/usr/bin/env bash
# Counts instructions per steady frame under callgrind, for each kind of frame
# a frame benchmark measures, and the share spent in our own code (the
# benchmark binary with the C++ runtime it calls) rather than in the GL driver
# and window system. The benchmark dumps each block of frames under a name
# such as "cat rest (11 frames)"; the blocks of each kind are added up.
# Usage: callgrind_frames.sh <working dir> <benchmark binary> <steady frames>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/setup.sh"
workdir="$1"; binary="$(realpath "$2")"; frames="$3"
out="$(mktemp -d)"
at_exit "rm -rf '$out'"

cd "$workdir"
[ -n "${DISPLAY:-}" ] || start_private_x_server
LP_NUM_THREADS=0 run_quietly "callgrind of $binary" \
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/cg.%p" "$binary" "$frames" 1

own_object="$(basename "$binary")"
for dump in $(ls -v "$out"/cg.*.[0-9]*); do
  desc="$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")"
  callgrind_annotate --threshold=100 "$dump" 2>/dev/null | awk -v desc="$desc" -v own="$own_object" '
    /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
    /\[.*\]$/ {
      ir = $1; gsub(",", "", ir)
      if (index($0, "/" own "]") > 0) ours += ir
      else if ($0 ~ /libstdc\+\+|libm\.so|libgcc_s/) runtime += ir
    }
    END { printf "%s\t%.0f\t%.0f\t%.0f\n", desc, total, ours, runtime }'
done | awk -F '\t' '
  {
    name = $1; sub(/ \([0-9]+ frames\)$/, "", name)
    n = $1; sub(/.* \(/, "", n); sub(/ frames\)$/, "", n)
    if (!(name in frames)) order[++kinds] = name
    frames[name] += n; total[name] += $2; ours[name] += $3; runtime[name] += $4
  }
  END {
    for (k = 1; k <= kinds; ++k) {
      name = order[k]
      printf "%-14s %12.0f instructions per steady frame (%d frames); our code %5.2f%% (binary %5.2f%%, C++ runtime %5.2f%%)\n",
             name, total[name] / frames[name], frames[name], 100 * (ours[name] + runtime[name]) / total[name],
             100 * ours[name] / total[name], 100 * runtime[name] / total[name]
    }
  }'
