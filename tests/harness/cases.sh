# cases.sh: sourced by the harness's shell tests: a scratch folder removed at
# exit, each case's verdict and the closing count.
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
passes=0
failures=0

# verdict name status expected-status output expected-output: "ok" when both
# match, else what came and what was expected.
verdict() {
  if [ "$2" -ne "$3" ] || [ "$4" != "$5" ]; then
    echo "FAIL $1: exit code $2 (expected $3); output:"
    sed 's/^/  /' <<<"$4"
    echo " expected:"
    sed 's/^/  /' <<<"$5"
    failures=$((failures + 1))
  else
    echo "ok   $1"
    passes=$((passes + 1))
  fi
}

# finish: the closing count; fails when a case did.
finish() {
  echo "$passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
