#!/usr/bin/env bash
# Installs what is missing, builds every program for release in build-package/
# and makes the Debian package build-package/kelvara_<version>_amd64.deb with
# CPack (installing to /usr; its dependencies from dpkg-shlibdeps), then checks
# it with lintian, failing on any error.
# --test: also makes a fresh minimal Debian of the machine's release in
# build-package/chroot (debootstrap, from the machine's own mirror; needs
# root or sudo), installs the package there with apt-get and runs the installed
# programs' test inside it: each launcher started from / on an X server of
# that system draws its first frame as the reference has it. The system is
# removed again when all went well. Takes a minute or two.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

usage="usage: $0 [--test]"
test_package=false
case "${1:-}" in
  "") ;;
  --test) test_package=true ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

package_dir="${KELVARA_PACKAGE_BUILD_DIR:-$repo_root/build-package}"
package_packages=(dpkg-dev lintian desktop-file-utils)
chroot_packages=(debootstrap)
# What the test needs in the fresh system beside the package: an X server,
# xdotool for the keys, ImageMagick's import for the window's picture and
# desktop-file-validate for the desktop entries.
chroot_test_packages=(xvfb xdotool imagemagick desktop-file-utils)

if "$test_package" && ! can_become_root; then
  echo "Failed: --test makes and enters a fresh Debian (debootstrap, chroot), which needs root or sudo" >&2
  exit 1
fi
if "$test_package"; then
  install_missing_packages "${packages[@]}" "${package_packages[@]}" "${chroot_packages[@]}"
else
  install_missing_packages "${packages[@]}" "${package_packages[@]}"
fi
configure_build_tree "$package_dir" -DCMAKE_BUILD_TYPE=Release \
  -DKELVARA_BUILD_TOOLS=OFF -DKELVARA_BUILD_BENCHMARKS=OFF -DKELVARA_BUILD_TESTS="$test_package"
# What the package holds; for the test also the test.
mapfile -t programs < <(grep '^[a-z]' "$repo_root/programs.txt")
targets=("${programs[@]}" icons debian_changelog)
"$test_package" && targets+=(installed_program_test)
build_tree "$package_dir" "${targets[@]}"

rm -f "$package_dir"/kelvara_*.deb
echo "Making the Debian package"
(cd "$package_dir" && run_quietly "cpack -G DEB in $package_dir" cpack -G DEB)
deb="$(ls "$package_dir"/kelvara_*_amd64.deb)"
echo "Checking $deb with lintian"
lintian --fail-on error "$deb"
echo "Made $deb"
"$test_package" || exit 0

# chroot_run command...: runs a command as root inside the fresh system.
chroot_dir="$package_dir/chroot"
chroot_run() {
  as_root chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}
unmount_chroot() {
  if grep -q " $chroot_dir/proc " /proc/mounts; then as_root umount "$chroot_dir/proc"; fi
}
# Never removes a folder still mounted inside it (a mount of the machine's own).
remove_chroot() {
  unmount_chroot
  if grep -q " $chroot_dir/" /proc/mounts; then
    echo "Failed: something is still mounted under $chroot_dir; unmount it first" >&2
    return 1
  fi
  as_root rm -rf "$chroot_dir"
}

. /etc/os-release
mirror="$(apt-get indextargets --format '$(REPO_URI)' "Codename: $VERSION_CODENAME" 'Identifier: Packages' | head -n 1)"
if [ -z "$mirror" ]; then
  echo "Failed: the machine's apt sources name no mirror of Debian $VERSION_CODENAME (run apt-get update)" >&2
  exit 1
fi
remove_chroot
mkdir -p "$package_dir/debootstrap-cache"
echo "Making a fresh minimal Debian $VERSION_CODENAME in $chroot_dir from $mirror (minutes)"
run_quietly "debootstrap --variant=minbase $VERSION_CODENAME" as_root debootstrap --variant=minbase \
  --cache-dir="$package_dir/debootstrap-cache" "$VERSION_CODENAME" "$chroot_dir" "$mirror"

# The machine's apt sources, the keys they name and its name server.
as_root cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
[ ! -e /etc/apt/sources.list ] || as_root cp /etc/apt/sources.list "$chroot_dir/etc/apt/"
as_root cp -a /etc/apt/sources.list.d/. "$chroot_dir/etc/apt/sources.list.d/"
for keyring in $(grep -rhoE '^ *Signed-By: *\S+|signed-by=[^] ]+' /etc/apt/sources.list* 2>/dev/null | sed -E 's/.*(: *|=)//'); do
  if [ -f "$keyring" ] && [ ! -e "$chroot_dir$keyring" ]; then
    as_root mkdir -p "$chroot_dir$(dirname "$keyring")"
    as_root cp "$keyring" "$chroot_dir$keyring"
  fi
done

as_root mount -t proc proc "$chroot_dir/proc"
at_exit unmount_chroot
# A busy mirror may drop a download: apt tries it again.
apt_options=(-o DPkg::Lock::Timeout=600 -o Acquire::Retries=3)
as_root cp "$deb" "$chroot_dir/tmp/"
as_root chmod 644 "$chroot_dir/tmp/$(basename "$deb")"
echo "Installing $(basename "$deb") in the fresh system with apt-get"
run_quietly "apt-get update in the fresh system" chroot_run apt-get "${apt_options[@]}" update
run_quietly "apt-get install ./$(basename "$deb") in the fresh system" chroot_run \
  env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y --no-install-recommends \
  "/tmp/$(basename "$deb")"
# The package alone brings every library the programs load.
for program in "${programs[@]}"; do
  if chroot_run ldd "/usr/lib/kelvara/$program" | grep 'not found'; then
    echo "Failed: the package leaves libraries of $program uninstalled (above)" >&2
    exit 1
  fi
done

run_quietly "apt-get install ${chroot_test_packages[*]} in the fresh system" chroot_run \
  env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y --no-install-recommends \
  "${chroot_test_packages[@]}"
# The test, and what it reads, at the paths it was built with: the programs'
# manifests name their first frames; the fixed clock runs the programs on.
test_binary="$package_dir/tests/package/installed_program_test"
manifests=("${programs[@]/%//manifest.txt}")
for path in "$test_binary" "$package_dir/tests/libfixed_clock.so" "$repo_root/programs.txt" \
            "${manifests[@]/#/$repo_root/}" "$repo_root/LICENSE" "$repo_root/THIRD-PARTY-NOTICES.txt" \
            "$repo_root/tests/golden/references"; do
  as_root mkdir -p "$chroot_dir$(dirname "$path")"
  as_root cp -a "$path" "$chroot_dir$path"
done
echo "Running the installed programs' test in the fresh system"
chroot_run env KELVARA_INSTALLED_ROOT=/ "$test_binary"
# Kept only when something failed, for a look inside.
remove_chroot
echo "The package installs and runs in a fresh Debian $VERSION_CODENAME"
