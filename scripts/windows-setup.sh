#!/usr/bin/env bash
# The Windows build: installs what is missing, cross-builds GLFW, zlib, assimp
# and GoogleTest with mingw-w64 from Debian's own source packages (once, into
# build-windows/deps), then both programs as static .exe files and their zip
# into build-windows. Sourced after setup.sh by run.sh and test.sh.
source "$(dirname "${BASH_SOURCE[0]}")/source-packages.sh"

windows_build_dir="${KELVARA_WINDOWS_BUILD_DIR:-$repo_root/build-windows}"
windows_deps_dir="$windows_build_dir/deps"
windows_toolchain="$repo_root/windows/Toolchain.cmake"
windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 wine
  "${source_build_packages[@]}" python3-glad libglm-dev libstb-dev googletest cmake make xvfb xdotool imagemagick)
# Wine's loader and server: bookworm has no wine64 on PATH.
wine_loader=/usr/lib/wine/wine64
wine_server=/usr/lib/wine/wineserver

# GLFW, zlib with minizip, assimp (the OBJ importer, and glTF for a test
# fixture) and GoogleTest, as static Windows libraries under
# $windows_deps_dir/prefix. Skipped when a previous run built them.
build_windows_dependencies() {
  local prefix="$windows_deps_dir/prefix"
  [ -f "$prefix/.complete" ] && return 0
  local sources="$windows_deps_dir/src"
  rm -rf "$prefix"
  fetch_debian_sources "$sources" glfw3/bookworm assimp/bookworm zlib/bookworm
  local cross=(cmake -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DKELVARA_WINDOWS_DEPS="$prefix")

  echo "Building GLFW for Windows"
  install_with_cmake "GLFW for Windows" "$windows_deps_dir/glfw-build" "${cross[@]}" -S "$(source_folder "$sources" glfw3)" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF -DGLFW_BUILD_DOCS=OFF

  echo "Building zlib and minizip for Windows"
  build_zlib_and_minizip x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-ar "$sources" "$prefix" Windows

  echo "Building assimp for Windows (OBJ and glTF importers)"
  build_assimp "${cross[@]}" -- "$(assimp_source "$sources")" "$windows_deps_dir/assimp-build" "$prefix" \
    -DASSIMP_BUILD_GLTF_IMPORTER=ON

  echo "Building GoogleTest for Windows"
  install_with_cmake "GoogleTest for Windows" "$windows_deps_dir/googletest-build" "${cross[@]}" -S /usr/src/googletest \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF
  touch "$prefix/.complete"
}

# Both programs as .exe files and their zip; configure options in "$@".
build_windows_programs() {
  install_missing_packages "${windows_packages[@]}"
  build_windows_dependencies
  configure_build_tree "$windows_build_dir" -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DKELVARA_WINDOWS_DEPS="$windows_deps_dir/prefix" "$@"
  build_tree "$windows_build_dir" windows_zip
}

# A Wine prefix of the Windows build's own, made once (marked ready only when
# every step worked, also where a caller's || turns off set -e): exports
# WINEPREFIX, WINEDEBUG, the DLL overrides and a UTF-8 locale for what runs next. A prefix's
# server and desktop process keep the X display of the first program they
# served: each use of the prefix waits until the previous one has ended
# (wine_prefix_done).
prepare_wine_prefix() {
  export WINEPREFIX="$windows_build_dir/wine-prefix" WINEDEBUG=-all
  # GLFW loads an XInput DLL for joysticks, which the programs do not use, and
  # unloads it in glfwTerminate; Wine's keeps a thread of its own running, which
  # then faults in the unloaded code (a unit test under load, one run in five).
  export WINEDLLOVERRIDES="xinput1_1,xinput1_2,xinput1_3,xinput1_4,xinput9_1_0=d"
  # Wine reads Unix file names in the locale's character set: under the C
  # locale (no LANG, as on many fresh machines) it cannot open a folder whose
  # name has a non-ASCII letter.
  [ "$(locale charmap 2>/dev/null)" = UTF-8 ] || export LC_ALL=C.UTF-8
  if ! [ -f "$WINEPREFIX/.kelvara-ready" ]; then
    echo "Making a Wine prefix in $WINEPREFIX"
    # Without Wine's .NET and HTML engines, which the programs do not use: no
    # installer asks for them.
    WINEDLLOVERRIDES="mscoree,mshtml=" run_quietly "making a Wine prefix" "$wine_loader" wineboot -i || return 1
    # No crash debugger: a program that crashes ends at once, with its exception code.
    run_quietly "turning off Wine's crash debugger" "$wine_loader" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
      /v Debugger /t REG_SZ /d '' /f || return 1
    touch "$WINEPREFIX/.kelvara-ready"
  fi
  wine_prefix_done
}

# The Windows build with its tests, which run the program tests of the Linux
# build in $1.
build_windows_tests() {
  build_windows_programs -DKELVARA_HOST_BUILD_DIR="$1"
  build_tree "$windows_build_dir"
}

# The Windows build's tests (built) on the caller's display: the cross-built
# ones under Wine, and the Linux build's program tests driving the .exe files,
# one Wine program at a time on the build's own prefix.
run_windows_tests() {
  # Ends what an interrupted earlier run left running on the prefix.
  WINEPREFIX="$windows_build_dir/wine-prefix" "$wine_server" -k 2>/dev/null || true
  prepare_wine_prefix || return 1
  # One server for the whole run, with the prefix's services started here:
  # started by a test, they would keep its output open and ctest waiting.
  "$wine_server" -p
  at_exit "WINEPREFIX='$WINEPREFIX' '$wine_server' -k 2>/dev/null || true"
  "$wine_loader" wineboot </dev/null >/dev/null 2>&1
  echo "Running the Windows tests in $windows_build_dir under Wine"
  # Under heavy load Wine has ended a program as it exits (status 137) after
  # a test had passed all its checks: a failing test gets one more try, so
  # that only a failure that repeats fails the run.
  ctest --test-dir "$windows_build_dir" --output-on-failure --timeout 600 --repeat until-pass:2
}

# Waits until the prefix's server has ended (a few seconds after its last program).
wine_prefix_done() {
  "$wine_server" -w
}
