# Run by assimp's own CMake, in its web build (scripts/web-setup.sh), as its
# project starts. The parts of assimp that an OBJ import spends its time in
# are compiled for speed (-O2) rather than size (-Oz): a page runs its wasm
# unoptimised at first, where -Oz's calls to small functions for each
# character read cost the most. This makes catwalk's page reach its first
# frame about an eighth sooner, for 7 KB more of gzipped wasm.
set(assimp_fast_parts
  AssetLib/Obj/ObjFileParser.cpp
  AssetLib/Obj/ObjFileImporter.cpp
  PostProcessing/CalcTangentsProcess.cpp
  Common/SpatialSort.cpp)
list(TRANSFORM assimp_fast_parts PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/code/)
# Deferred to the end of assimp's own CMakeLists.txt, once its code folder,
# whose library lists these files, is known. The -O2 comes after the build's
# -Oz, and emcc keeps -Oz's limit on inlining past a later -O2 unless told.
cmake_language(DEFER CALL set_source_files_properties ${assimp_fast_parts}
  DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/code PROPERTIES COMPILE_OPTIONS "-O2;-sINLINING_LIMIT=0")
