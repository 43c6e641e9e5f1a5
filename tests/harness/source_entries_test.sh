#!/usr/bin/env bash
# The deb-src entries that source-packages.sh adds where apt has none, derived
# from sample apt source files: each case writes the files, runs the function
# as the scripts do and compares what it printed with the entries expected.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

# check name expected-status expected-output files...: runs
# debian_source_entries for bookworm on the files (paths under the case's folder).
check() {
  local name="$1" status="$2" expected="$3" output case_status=0
  shift 3
  output="$(cd "$case_dir" && bash -c "source '$repo_root/scripts/setup.sh'; source '$repo_root/scripts/source-packages.sh'
    debian_source_entries bookworm $*" 2>&1)" || case_status=$?
  verdict "$name" "$case_status" "$status" "$output" "$expected"
}

# new_case: a fresh folder for the next case's files.
new_case() {
  case_dir="$(mktemp -d -p "$scratch")"
}

new_case
cat >"$case_dir/debian.sources" <<'SOURCES'
Types: deb
# The machine's own mirror
URIs: http://mirror.example.net/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example.net/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
check "a deb822 file: the release's archive, not its security archive" 0 "Types: deb-src
URIs: http://mirror.example.net/debian
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" debian.sources

new_case
cat >"$case_dir/sources.list" <<'LIST'
# deb http://commented.example.net/debian bookworm main
deb http://proxy.example.net:3142/debian/ bookworm main non-free-firmware # through the proxy
deb http://proxy.example.net:3142/debian-security bookworm-security main
deb http://proxy.example.net:3142/debian bookworm-updates main
LIST
check "a sources.list: the address through a proxy, with every component" 0 "Types: deb-src
URIs: http://proxy.example.net:3142/debian/
Suites: bookworm
Components: main non-free-firmware" sources.list

new_case
cat >"$case_dir/signed.list" <<'LIST'
deb [arch=amd64 signed-by=/etc/apt/keyrings/mirror.gpg] http://mirror.example.net/debian bookworm main
deb [ arch=amd64 ] http://second.example.net/debian bookworm main
LIST
check "one-line entries with options: the signing key kept, each archive once" 0 "Types: deb-src
URIs: http://mirror.example.net/debian
Suites: bookworm
Components: main
Signed-By: /etc/apt/keyrings/mirror.gpg

Types: deb-src
URIs: http://second.example.net/debian
Suites: bookworm
Components: main" signed.list

new_case
cat >"$case_dir/other.list" <<'LIST'
deb https://packages.example.com/apt cloud-sdk-bookworm main
LIST
cat >"$case_dir/other.sources" <<'SOURCES'
Types: deb
URIs: https://node.example.com/node_20.x
Suites: nodistro
Components: main

Types: deb
URIs: http://disabled.example.net/debian
Suites: bookworm
Components: main
Enabled: no
SOURCES
cat >"$case_dir/debian.sources" <<'SOURCES'
Types: deb deb-src
URIs: http://mirror.example.net/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bWlycm9yIGtleQ==
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES
check "beside other archives and a disabled entry: the release's own, its inline key kept" 0 "Types: deb-src
URIs: http://mirror.example.net/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bWlycm9yIGtleQ==
 -----END PGP PUBLIC KEY BLOCK-----" other.list other.sources debian.sources missing.list

new_case
cat >"$case_dir/other.list" <<'LIST'
deb https://packages.example.com/apt cloud-sdk-bookworm main
deb-src http://mirror.example.net/debian bullseye main
LIST
check "no archive of the release: says so, naming the files read" 1 \
  "apt's sources name no archive of bookworm to take a deb-src entry from (read: other.list missing.sources)" \
  other.list missing.sources

finish
