#!/usr/bin/env bash
# The web build: installs what is missing, builds zlib and assimp for wasm from
# Debian's own source packages (once, into build-web/deps), then both pages
# into build-web/site. Sourced after setup.sh by run.sh and test.sh.

web_build_dir="${KELVARA_WEB_BUILD_DIR:-$repo_root/build-web}"
web_deps_dir="$web_build_dir/deps"
web_packages=(emscripten chromium dpkg-dev patch libutfcpp-dev)

# Debian's emscripten runs its JS tools with node, which does not look in
# Debian's own module folder unless told to.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# apt-get source needs a deb-src entry; mirrors the main archive's if none exists.
ensure_debian_sources() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Adding Debian's bookworm source archive to apt"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    "${sudo[@]}" tee /etc/apt/sources.list.d/kelvara-deb-src.sources >/dev/null
  "${sudo[@]}" apt-get update -qq
}

# Runs a command, showing its output only when it fails.
run_quietly() {
  local log
  log="$(mktemp)"
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# zlib (with minizip) and assimp with the OBJ importer only, as static wasm
# libraries under $web_deps_dir/prefix. Skipped when a previous run built them.
build_web_dependencies() {
  local prefix="$web_deps_dir/prefix"
  [ -f "$prefix/lib/libassimp.a" ] && return 0
  ensure_debian_sources
  local sources="$web_deps_dir/src"
  rm -rf "$sources" "$prefix"
  mkdir -p "$sources" "$prefix/lib" "$prefix/include/minizip" "$prefix/lib/pkgconfig"
  (cd "$sources" && run_quietly apt-get source assimp/bookworm zlib/bookworm)
  local zlib assimp
  zlib="$(find "$sources" -maxdepth 1 -type d -name 'zlib-*' | head -n 1)"
  assimp="$(find "$sources" -maxdepth 1 -type d -name 'assimp-*' | head -n 1)"

  echo "Building zlib and minizip for wasm"
  local zlib_objects=()
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc -O2 -DZ_HAVE_UNISTD_H -c "$zlib/$c.c" -o "$sources/z-$c.o"
    zlib_objects+=("$sources/z-$c.o")
  done
  emar rcs "$prefix/lib/libz.a" "${zlib_objects[@]}"
  cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"
  local minizip_objects=()
  for c in ioapi unzip zip; do
    emcc -O2 -DZ_HAVE_UNISTD_H -I"$zlib" -c "$zlib/contrib/minizip/$c.c" -o "$sources/mz-$c.o"
    minizip_objects+=("$sources/mz-$c.o")
  done
  emar rcs "$prefix/lib/libminizip.a" "${minizip_objects[@]}"
  cp "$zlib"/contrib/minizip/{ioapi,unzip,zip}.h "$prefix/include/minizip/"
  printf 'prefix=%s\nName: zlib\nDescription: zlib for wasm\nVersion: 1.2.13\nLibs: -L${prefix}/lib -lz\nCflags: -I${prefix}/include\n' \
    "$prefix" >"$prefix/lib/pkgconfig/zlib.pc"
  printf 'prefix=%s\nName: minizip\nDescription: minizip for wasm\nVersion: 1.2.13\nRequires: zlib\nLibs: -L${prefix}/lib -lminizip\nCflags: -I${prefix}/include/minizip\n' \
    "$prefix" >"$prefix/lib/pkgconfig/minizip.pc"

  echo "Building assimp for wasm (OBJ importer only)"
  # Debian's source uses the host's header-only utf8cpp (its own folder, so
  # safe to put on the include path) and makes draco a hard requirement,
  # which the web build does without.
  if [ -f "$assimp/debian/patches/use-system-libdraco.patch" ]; then
    (cd "$assimp" && patch -R -p1 -s <debian/patches/use-system-libdraco.patch)
  fi
  run_quietly env PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S "$assimp" -B "$web_deps_dir/assimp-build" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_CXX_FLAGS="-I/usr/include/utf8cpp" \
    -DASSIMP_BUILD_ALL_IMPORTERS_BY_DEFAULT=OFF -DASSIMP_BUILD_OBJ_IMPORTER=ON -DASSIMP_NO_EXPORT=ON \
    -DASSIMP_BUILD_TESTS=OFF -DASSIMP_BUILD_ASSIMP_TOOLS=OFF -DASSIMP_BUILD_SAMPLES=OFF \
    -DASSIMP_BUILD_DOCS=OFF -DASSIMP_BUILD_DRACO=OFF -DASSIMP_BUILD_ZLIB=OFF -DASSIMP_WARNINGS_AS_ERRORS=OFF \
    -DASSIMP_INSTALL_PDB=OFF -DASSIMP_BUILD_MINIZIP=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  run_quietly cmake --build "$web_deps_dir/assimp-build" -j "$(nproc)"
  run_quietly cmake --install "$web_deps_dir/assimp-build"
}

# Both pages, built with the same sources as the desktop programs.
build_web_pages() {
  install_missing_packages "${web_packages[@]}"
  build_web_dependencies
  run_quietly emcmake cmake -S "$repo_root" -B "$web_build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DKELVARA_WEB_DEPS="$web_deps_dir/prefix"
  cmake --build "$web_build_dir" -j "$(nproc)"
}

# The page tests' node packages (puppeteer-core, without a browser download).
install_web_test_packages() {
  (cd "$repo_root/web/tests" && [ -d node_modules ] || npm ci --no-audit --no-fund --silent)
}

# Chromium: KELVARA_CHROMIUM, or the one on PATH.
find_chromium() {
  local chromium="${KELVARA_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}"
  if [ -z "$chromium" ]; then
    echo "No Chromium found: install Debian's chromium or set KELVARA_CHROMIUM" >&2
    return 1
  fi
  echo "$chromium"
}

# Flags for a headless run that makes no network lookups; WebGL2 through
# SwiftShader. Chromium refuses to start as root without its sandbox off.
chromium_headless_flags() {
  local flags=(--headless=new --disable-gpu --use-angle=swiftshader --enable-unsafe-swiftshader
    --disable-background-networking --disable-component-update --disable-sync --disable-quic
    --no-first-run --no-default-browser-check)
  [ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
  printf '%s\n' "${flags[@]}"
}
