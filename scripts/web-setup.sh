#!/usr/bin/env bash
# The web build: installs what is missing, builds zlib and assimp for wasm from
# Debian's own source packages (once, into build-web/deps), then both pages
# into build-web/site. Sourced after setup.sh by run.sh, test.sh and bench.sh.
source "$(dirname "${BASH_SOURCE[0]}")/source-packages.sh"

web_build_dir="${KELVARA_WEB_BUILD_DIR:-$repo_root/build-web}"
web_deps_dir="$web_build_dir/deps"
# chromium-sandbox: Chromium run by a user other than root sandboxes itself
# with it where user namespaces are refused (containers, chroots).
web_packages=(emscripten chromium chromium-sandbox "${source_build_packages[@]}")

# Debian's node and npm only where the commands are missing: Debian's npm
# conflicts with a node installed from elsewhere.
missing_node_packages() {
  command -v node >/dev/null || echo nodejs
  command -v npm >/dev/null || echo npm
}

# Debian's emscripten runs its JS tools with node, which does not look in
# Debian's own module folder unless told to (the web build tree carries this
# for its own link steps; the configure steps and the dependencies need it).
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Everything for the web is optimised for size: a page downloads all its code
# before its first frame.
web_release_flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-Oz -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Oz -DNDEBUG")

# assimp's post-processing steps that no import of ours runs (modelImportFlags
# in catwalk/Model.h asks for tangents, triangulation and flipped texture
# coordinates only), left out of the web build: they were a quarter of
# catwalk's wasm. Validation runs only when the flags ask for it, which ours
# never do. The left-handed conversion shares its code with the flip, and the
# armature step's switch would change the layout of assimp's public aiBone.
assimp_unused_steps=(VALIDATEDS FLIPWINDINGORDER REMOVEVC REMOVE_REDUNDANTMATERIALS EMBEDTEXTURES FINDINSTANCES
  OPTIMIZEGRAPH GENUVCOORDS TRANSFORMTEXCOORDS GLOBALSCALE PRETRANSFORMVERTICES FINDDEGENERATES SORTBYPTYPE
  FINDINVALIDDATA OPTIMIZEMESHES FIXINFACINGNORMALS SPLITBYBONECOUNT SPLITLARGEMESHES GENFACENORMALS
  DROPFACENORMALS GENVERTEXNORMALS JOINVERTICES DEBONE LIMITBONEWEIGHTS IMPROVECACHELOCALITY GENBOUNDINGBOXES)

# The only functions that catch while a model is imported: Importer::ReadFile
# and BaseImporter::ReadFile, which turn a rejected file into the error string
# the programs print. Catching compiled into every function instead (plain
# -fexceptions) costs a JS call around each call that may throw: a seventh of
# catwalk's wasm and time before its first frame.
assimp_catching_functions=(_ZN6Assimp8Importer8ReadFileEPKcj
  _ZN6Assimp12BaseImporter8ReadFileEPNS_8ImporterERKNSt3__212basic_stringIcNS3_11char_traitsIcEENS3_9allocatorIcEEEEPNS_8IOSystemE)

# What the libraries are built from: this recipe (with the shared steps), its
# flags, our patches and the parts built for speed. A change to any of them
# rebuilds them.
web_dependencies_recipe() {
  { declare -f build_web_dependencies build_zlib_and_minizip pkg_config_escaped assimp_source install_with_cmake build_assimp; declare -p web_release_flags assimp_unused_steps assimp_catching_functions
    cat "$repo_root"/web/*.patch "$repo_root/web/assimp-fast-parts.cmake"; } |
    sha256sum | cut -d ' ' -f 1
}

# zlib (with minizip) and assimp with the OBJ importer only (with our patches,
# web/*.patch), as static wasm libraries under $web_deps_dir/prefix. Skipped
# when a previous run built them from the same recipe.
build_web_dependencies() {
  local prefix="$web_deps_dir/prefix"
  local recipe="$web_deps_dir/recipe.sha256"
  if [ -f "$prefix/lib/libassimp.a" ] && [ "$(cat "$recipe" 2>/dev/null)" = "$(web_dependencies_recipe)" ]; then
    return 0
  fi
  local sources="$web_deps_dir/src"
  rm -rf "$prefix"
  fetch_debian_sources "$sources" assimp/bookworm zlib/bookworm
  echo "Building zlib and minizip for wasm"
  build_zlib_and_minizip emcc emar "$sources" "$prefix" wasm
  echo "Building assimp for wasm (OBJ importer only)"
  local assimp ours
  assimp="$(assimp_source "$sources")"
  for ours in "$repo_root"/web/*.patch; do
    patch -d "$assimp" -p1 -s <"$ours"
  done
  # assimp reports a file it cannot import by catching its own exception.
  local catching
  catching="$(IFS=,; echo "${assimp_catching_functions[*]}")"
  local assimp_flags="-I/usr/include/utf8cpp -sEXCEPTION_CATCHING_ALLOWED=$catching"
  for step in "${assimp_unused_steps[@]}"; do assimp_flags+=" -DASSIMP_BUILD_NO_${step}_PROCESS"; done
  build_assimp emcmake cmake -- "$assimp" "$web_deps_dir/assimp-build" "$prefix" \
    "${web_release_flags[@]}" -DCMAKE_CXX_FLAGS="$assimp_flags" \
    -DCMAKE_PROJECT_Assimp_INCLUDE="$repo_root/web/assimp-fast-parts.cmake"
  web_dependencies_recipe >"$recipe"
}

# Both pages, built with the same sources as the desktop programs, and the
# test pages; only the targets named, when some are.
build_web_pages() {
  local node_packages targets=()
  [ "$#" -eq 0 ] || targets=(--target "$@")
  mapfile -t node_packages < <(missing_node_packages)
  install_missing_packages "${web_packages[@]}" "${node_packages[@]}"
  build_web_dependencies
  install_node_packages "$repo_root/web/closure" "the pages' JS optimiser (npm's google-closure-compiler)"
  echo "Configuring $web_build_dir"
  run_quietly "configuring $web_build_dir with emcmake cmake" emcmake cmake -S "$repo_root" -B "$web_build_dir" "${web_release_flags[@]}" \
    -DKELVARA_WEB_DEPS="$web_deps_dir/prefix" \
    -DKELVARA_CLOSURE_COMPILER="$repo_root/web/closure/node_modules/.bin/google-closure-compiler"
  # As by hand: the build tree carries what its own steps need.
  env -u NODE_PATH cmake --build "$web_build_dir" -j "$(nproc)" "${targets[@]}"
}

# A folder's node packages from its lock file, again whenever the lock file is
# newer than what npm last installed there.
install_node_packages() {
  local folder="$1" what="$2"
  [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ] && return 0
  echo "Installing $what (npm ci in ${folder#"$repo_root"/})"
  (cd "$folder" && run_quietly "npm ci in ${folder#"$repo_root"/}" npm ci --no-audit --no-fund)
}

# The page tests' node packages (puppeteer-core, without a browser download).
install_web_test_packages() {
  install_node_packages "$repo_root/web/tests" "the page tests' node packages"
}

# The web benchmark's: three.js and esbuild, for its three.js pages.
install_web_bench_packages() {
  install_node_packages "$repo_root/web/bench" "the web benchmark's node packages"
}
