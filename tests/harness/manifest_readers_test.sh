#!/usr/bin/env bash
# The programs' manifests as CMake (cmake/Manifest.cmake) and the scripts
# (manifest_statements in scripts/setup.sh) read them: both find the same
# statements in the repository's manifests; CMake's reader gives each field
# of a small manifest of every statement, stops at a line that is no
# statement (naming the file and the line) and finds nothing, without
# failing, for a program without a manifest.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"
source "$repo_root/scripts/setup.sh"
set +e

cat >"$scratch/read.cmake" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
include(${MANIFEST_CMAKE})
kelvara_read_manifest(${PROGRAM} manifest)
message(NOTICE "about\t${manifest_ABOUT}")
foreach(statement KEYS GOLDENS PICTURES NOTES)
  string(TOLOWER ${statement} name)
  string(REGEX REPLACE "s$" "" name ${name})
  foreach(fields IN LISTS manifest_${statement})
    string(REPLACE "|" "\t" fields "${fields}")
    message(NOTICE "${name}\t${fields}")
  endforeach()
endforeach()
CMAKE

# cmake_reads root program: each statement CMake reads, "statement<tab>fields".
cmake_reads() {
  cmake -DMANIFEST_CMAKE="$repo_root/cmake/Manifest.cmake" -DPROJECT_SOURCE_DIR="$1" -DPROGRAM="$2" \
    -P "$scratch/read.cmake" 2>&1
}

# script_reads program: the same, as manifest_statements reads them.
script_reads() {
  local statement
  printf 'about\t%s\n' "$(manifest_statements "$1" about)"
  for statement in key golden picture note; do
    manifest_statements "$1" "$statement" | sed "s/^/$statement\t/"
  done
}

# check name expected-status expected-output command...
check() {
  local name="$1" expected_status="$2" expected="$3" output status=0
  shift 3
  output="$("$@")" || status=$?
  verdict "$name" "$status" "$expected_status" "$output" "$expected"
}

for program in $(grep '^[a-z]' "$repo_root/programs.txt"); do
  check "$program's manifest: CMake and the scripts read the same statements" 0 "$(script_reads "$program")" \
    cmake_reads "$repo_root" "$program"
done

mkdir -p "$scratch/tree/every" "$scratch/tree/broken" "$scratch/tree/long" "$scratch/tree/bare"
cat >"$scratch/tree/every/manifest.txt" <<'MANIFEST'
# A comment, then a blank line.

about | a program; it does things
key | Flying | KeyW | W | forward
key | Program | Escape | Esc | quit
golden | every-first | 0
picture | every-walk | animation walking 10
note | A sentence after the keys.
MANIFEST
check "every statement, a comment, a blank line and a ';' in the about line" 0 \
  "$(printf '%s\n' $'about\ta program; it does things' $'key\tFlying\tKeyW\tW\tforward' \
    $'key\tProgram\tEscape\tEsc\tquit' $'golden\tevery-first\t0' $'picture\tevery-walk\tanimation walking 10' $'note\tA sentence after the keys.')" \
  cmake_reads "$scratch/tree" every

# cmake_error root program: what CMake's reader says when it fails, its
# message on one line (CMake wraps it), from the manifest's path to the
# call stack.
cmake_error() {
  local output status=0
  output="$(cmake_reads "$1" "$2")" || status=$?
  tr -s ' \n' '  ' <<<"$output" | sed -e "s|.*\($1/\)|\1|" -e 's/ *Call Stack.*//'
  return "$status"
}

printf 'about | broken\ngold | broken-first | 0\n' >"$scratch/tree/broken/manifest.txt"
check "an unknown statement stops the configure, naming its line" 1 \
  "$scratch/tree/broken/manifest.txt:2: not a statement of a manifest: gold | broken-first | 0" \
  cmake_error "$scratch/tree" broken

printf 'golden | long-first | 0 | 1\n' >"$scratch/tree/long/manifest.txt"
check "a statement with a field too many stops the configure" 1 \
  "$scratch/tree/long/manifest.txt:1: not a statement of a manifest: golden | long-first | 0 | 1" \
  cmake_error "$scratch/tree" long

mkdir -p "$scratch/tree/named"
printf 'golden | named-first | first\n' >"$scratch/tree/named/manifest.txt"
check "a golden frame that is no number stops the configure" 1 \
  "$scratch/tree/named/manifest.txt:1: not a statement of a manifest: golden | named-first | first" \
  cmake_error "$scratch/tree" named

check "a program without a manifest: nothing, and no failure" 0 "$(printf 'about\t')" cmake_reads "$scratch/tree" bare

finish
