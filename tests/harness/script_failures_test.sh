#!/usr/bin/env bash
# The scripts' shared functions when a step fails, and their private X
# server: each case runs one in a fresh shell and checks its exit code and
# what it printed.
set -uo pipefail
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Readable by any user: one case runs as a user who is not root.
chmod 755 "$scratch"
cp "$repo_root/scripts/setup.sh" "$scratch/"
mkdir "$scratch/bin"
failures=0

# expect name status output-pattern: checks the last case's exit code and that
# its output matches the pattern (an extended regular expression).
expect() {
  local name="$1" status="$2" pattern="$3"
  if [ "$case_status" -ne "$status" ] || ! grep -qE "$pattern" <<<"$case_output"; then
    echo "FAIL $name: exit code $case_status (expected $status); output:"
    sed 's/^/  /' <<<"$case_output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# run_case 'commands': runs them in bash after sourcing setup.sh.
run_case() {
  case_status=0
  case_output="$(bash -c "source '$scratch/setup.sh'; $1" 2>&1)" || case_status=$?
}

run_case "run_quietly 'making the thing' sh -c 'echo hidden detail; exit 3'"
expect "a failing quiet step names itself and shows its output" 3 \
  "^Failed: making the thing \(exit code 3\)\$"
expect "a failing quiet step shows its output" 3 "^  hidden detail\$"

run_case "run_quietly 'making the thing' sh -c 'echo hidden detail'"
expect "a quiet step that works prints nothing" 0 "^\$"

run_case "seq 100 | sed 's/^/line /' >'$scratch/long.log'; report_failed_step 'a long step' '$scratch/long.log'"
expect "a long log shows its end and where the rest is" 0 "^Its last 40 lines \(all of them in $scratch/long.log\):\$"
expect "a long log shows its last line" 0 "^  line 100\$"

# A user who is not root and has no sudo: only dpkg-query and id on PATH.
ln -s "$(command -v dpkg-query)" "$scratch/bin/dpkg-query"
ln -s "$(command -v id)" "$scratch/bin/id"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
case_status=0
case_output="$(cd "$scratch" && "${as_user[@]}" "$BASH" -c \
  "source '$scratch/setup.sh'; PATH='$scratch/bin' install_missing_packages dpkg kelvara-not-a-package" 2>&1)" ||
  case_status=$?
expect "a missing package without root or sudo names the package" 1 \
  "^Missing Debian packages: kelvara-not-a-package\$"
expect "a missing package without root or sudo says it needs root" 1 "needs root, and this user has no sudo"
if grep -q "command not found" <<<"$case_output"; then
  echo "FAIL a missing package without root or sudo runs no missing command"
  failures=$((failures + 1))
fi

# (Within the run's range of displays, when it has one.)
run_case "x_screen=not-a-screen; start_private_x_server"
expect "an X server that cannot start says so with its own message" 1 \
  "^Failed: starting a private X server \(Xvfb( in displays ${KELVARA_X_DISPLAYS:-})? -screen 0 not-a-screen\)\$"

# A private X server keeps what clients left on it when the last one leaves
# (a server that resets then drops a client that connects right then).
run_case "start_private_x_server; xprop -root -f KELVARA_PROBE 8s -set KELVARA_PROBE kept; xprop -root KELVARA_PROBE"
expect "a private X server keeps its state when its last client leaves" 0 '^KELVARA_PROBE\(STRING\) = "kept"$'

# Within a range of displays: a block of this run's own, far from the numbers Xvfb picks itself.
first_display=$((1000 + ($$ % 500) * 8))
run_case "KELVARA_X_DISPLAYS=$first_display-$((first_display + 3)) start_private_x_server; echo \"on \$DISPLAY\""
expect "an X server within a range of displays takes one of them" 0 \
  "^on :($first_display|$((first_display + 1))|$((first_display + 2))|$((first_display + 3)))\$"
# Further Xvfb options, as the window failure test asks for a server without GLX.
run_case "x_server_options=(-extension GLX); KELVARA_X_DISPLAYS=$first_display-$((first_display + 3)) start_private_x_server
  echo \"on \$DISPLAY, GLX named \$(xdpyinfo -queryExtensions | grep -c GLX) times\""
expect "an X server started with further options runs with them, within the range" 0 \
  "^on :($first_display|$((first_display + 1))|$((first_display + 2))|$((first_display + 3))), GLX named 0 times\$"
# A display of the range already taken is passed over.
Xvfb ":$first_display" -nolisten tcp >/dev/null 2>&1 &
taken_pid=$!
run_case "for _ in \$(seq 600); do DISPLAY=:$first_display xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  KELVARA_X_DISPLAYS=$first_display-$((first_display + 1)) start_private_x_server; echo \"on \$DISPLAY\""
expect "an X server within a range passes over a display already taken" 0 "^on :$((first_display + 1))\$"
kill "$taken_pid"
wait "$taken_pid" 2>/dev/null
run_case "KELVARA_X_DISPLAYS=12-ab start_private_x_server"
expect "a range of displays that is none says so" 1 '^Failed: KELVARA_X_DISPLAYS is "12-ab", not a range such as 200-299$'

echo "$failures failed"
[ "$failures" -eq 0 ]
