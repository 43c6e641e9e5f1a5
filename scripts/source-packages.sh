#!/usr/bin/env bash
# Building dependencies from Debian's own source packages, for the builds that
# cannot use the host's libraries (web, Windows). Sourced by web-setup.sh and
# windows-setup.sh.

# What these steps need: apt-get source, patch, and the header-only utf8cpp
# Debian's assimp builds against.
source_build_packages=(dpkg-dev patch libutfcpp-dev)

# debian_source_entries codename files...: a deb-src entry (deb822) for each
# "deb" entry of the release itself (suite codename, not -updates or
# -security) in those apt source files (sources.list lines in *.list and
# sources.list, deb822 stanzas in *.sources): the same addresses, components
# and signing key, so that a machine's own mirror or proxy stays in use.
# Fails, saying so, when the files have no such entry.
debian_source_entries() {
  local codename="$1"; shift
  local readable=() file
  for file in "$@"; do [ -r "$file" ] && readable+=("$file"); done
  [ "${#readable[@]}" -gt 0 ] && awk -v codename="$codename" '
    function has(list, word,   n, i, items) {
      n = split(list, items, /[ \t]+/)
      for (i = 1; i <= n; i++) if (items[i] == word) return 1
      return 0
    }
    function emit(uris, components, signedBy) {
      if (seen[uris, components]++) return
      printf "%sTypes: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", (count++ ? "\n" : ""), uris, codename, components
      # An inline key starts on the next line.
      if (signedBy != "") printf "Signed-By:%s%s\n", (signedBy ~ /^\n/ ? "" : " "), signedBy
    }
    function endStanza() {
      if (has(field["types"], "deb") && tolower(field["enabled"]) != "no" && has(field["suites"], codename))
        emit(field["uris"], field["components"], field["signed-by"])
      split("", field)
    }
    FNR == 1 && NR > 1 && deb822 { endStanza() }
    FNR == 1 { deb822 = FILENAME ~ /\.sources$/; name = "" }
    deb822 && /^[ \t]*#/ { next }
    deb822 && /^[ \t]*$/ { endStanza(); next }
    deb822 && /^[ \t]/ { field[name] = field[name] "\n" $0; next }
    deb822 {
      name = tolower(substr($0, 1, index($0, ":") - 1))
      value = substr($0, index($0, ":") + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value)
      field[name] = value
      next
    }
    {
      sub(/#.*/, "")
      if ($1 != "deb") next
      signedBy = ""
      i = 2
      if ($2 ~ /^\[/) {
        options = ""
        for (; i <= NF; i++) { options = options " " $i; if ($i ~ /\]$/) break }
        i++
        gsub(/[][]/, " ", options)
        if (match(options, /signed-by=[^ ]+/)) signedBy = substr(options, RSTART + 10, RLENGTH - 10)
      }
      if ($(i + 1) != codename) next
      components = $(i + 2)
      for (j = i + 3; j <= NF; j++) components = components " " $j
      emit($i, components, signedBy)
    }
    END {
      if (deb822) endStanza()
      exit count == 0
    }
  ' "${readable[@]}" && return 0
  echo "apt's sources name no archive of $codename to take a deb-src entry from (read: $*)" >&2
  return 1
}

# apt-get source needs a deb-src entry; if none exists, one is added for each
# archive the machine installs its release's packages from.
ensure_debian_sources() {
  local sources=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
  if grep -qsE '^(deb-src|Types:.*deb-src)' "${sources[@]}"; then
    return 0
  fi
  if ! can_become_root; then
    echo "apt-get source needs a deb-src entry in apt's sources; adding one needs root, and this user has no sudo" >&2
    return 1
  fi
  local codename entries
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  entries="$(debian_source_entries "$codename" "${sources[@]}")" || return 1
  echo "Adding deb-src entries for $codename to apt, from the archives it installs packages from"
  printf '%s\n' "$entries" | as_root tee /etc/apt/sources.list.d/kelvara-deb-src.sources >/dev/null
  run_quietly "apt-get update" as_root apt-get -o DPkg::Lock::Timeout=600 update
}

# Fetches the named source packages into a fresh folder $1 and unpacks them.
fetch_debian_sources() {
  local sources="$1"; shift
  ensure_debian_sources
  rm -rf "$sources"
  mkdir -p "$sources"
  (cd "$sources" && run_quietly "apt-get source $*" apt-get source "$@")
}

# The unpacked source folder of package $2 in $1.
source_folder() {
  find "$1" -maxdepth 1 -type d -name "$2-*" | head -n 1
}

# A path as a .pc file's value: pkg-config splits its flags as a shell would,
# at unescaped spaces, and reads "$$" as a dollar sign.
pkg_config_escaped() {
  printf '%s' "$1" | sed -e 's/[\\ "'"'"']/\\&/g' -e 's/\$/$$/g'
}

# build_zlib_and_minizip cc ar sources prefix what: zlib with minizip from
# Debian's zlib source in sources, compiled with cc and archived with ar as
# static libraries under prefix, with their pkg-config files.
build_zlib_and_minizip() {
  local cc="$1" ar="$2" sources="$3" prefix="$4" what="$5"
  local zlib
  zlib="$(source_folder "$sources" zlib)"
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include/minizip"
  local zlib_objects=()
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    "$cc" -O2 -DZ_HAVE_UNISTD_H -c "$zlib/$c.c" -o "$sources/z-$c.o"
    zlib_objects+=("$sources/z-$c.o")
  done
  "$ar" rcs "$prefix/lib/libz.a" "${zlib_objects[@]}"
  cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"
  local minizip_objects=()
  for c in ioapi unzip zip; do
    "$cc" -O2 -DZ_HAVE_UNISTD_H -I"$zlib" -c "$zlib/contrib/minizip/$c.c" -o "$sources/mz-$c.o"
    minizip_objects+=("$sources/mz-$c.o")
  done
  "$ar" rcs "$prefix/lib/libminizip.a" "${minizip_objects[@]}"
  cp "$zlib"/contrib/minizip/{ioapi,unzip,zip}.h "$prefix/include/minizip/"
  printf 'prefix=%s\nName: zlib\nDescription: zlib for %s\nVersion: 1.2.13\nLibs: -L${prefix}/lib -lz\nCflags: -I${prefix}/include\n' \
    "$(pkg_config_escaped "$prefix")" "$what" >"$prefix/lib/pkgconfig/zlib.pc"
  printf 'prefix=%s\nName: minizip\nDescription: minizip for %s\nVersion: 1.2.13\nRequires: zlib\nLibs: -L${prefix}/lib -lminizip\nCflags: -I${prefix}/include/minizip\n' \
    "$(pkg_config_escaped "$prefix")" "$what" >"$prefix/lib/pkgconfig/minizip.pc"
}

# The assimp source folder in the freshly fetched $1, Debian's draco patch
# reversed: Debian makes draco a hard requirement, which these builds do without.
assimp_source() {
  local assimp
  assimp="$(source_folder "$1" assimp)"
  if [ -f "$assimp/debian/patches/use-system-libdraco.patch" ]; then
    (cd "$assimp" && patch -R -p1 -s <debian/patches/use-system-libdraco.patch)
  fi
  echo "$assimp"
}

# install_with_cmake what build configure-command...: configures the build
# folder with the command, builds it and installs it, saying what failed.
install_with_cmake() {
  local what="$1" build="$2"; shift 2
  run_quietly "configuring $what" "$@" -B "$build"
  run_quietly "building $what" cmake --build "$build" -j "$(nproc)"
  run_quietly "installing $what" cmake --install "$build"
}

# build_assimp cmake-command... -- source build prefix [flags...]: assimp as
# a static library with the OBJ importer only (and the importers named by
# further -DASSIMP_BUILD_<X>_IMPORTER=ON flags), against the zlib in prefix;
# further flags win over the defaults here. Debian's source uses the host's
# header-only utf8cpp (its own folder, so safe to put on the include path).
build_assimp() {
  local configure=()
  while [ "$1" != -- ]; do configure+=("$1"); shift; done
  shift
  local assimp="$1" build="$2" prefix="$3"; shift 3
  install_with_cmake "assimp in $build" "$build" env PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" "${configure[@]}" -S "$assimp" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_CXX_FLAGS="-I/usr/include/utf8cpp" \
    -DASSIMP_BUILD_ALL_IMPORTERS_BY_DEFAULT=OFF -DASSIMP_BUILD_OBJ_IMPORTER=ON -DASSIMP_NO_EXPORT=ON \
    -DASSIMP_BUILD_TESTS=OFF -DASSIMP_BUILD_ASSIMP_TOOLS=OFF -DASSIMP_BUILD_SAMPLES=OFF \
    -DASSIMP_BUILD_DOCS=OFF -DASSIMP_BUILD_DRACO=OFF -DASSIMP_BUILD_ZLIB=OFF -DASSIMP_WARNINGS_AS_ERRORS=OFF \
    -DASSIMP_INSTALL_PDB=OFF -DASSIMP_BUILD_MINIZIP=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" "$@"
}
