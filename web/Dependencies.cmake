# What the web build links instead of the desktop's libraries: GLFW and WebGL2
# from emscripten itself, the header-only GLM and stb_image from their Debian
# folders (cmake/CrossBuildLibraries.cmake), and assimp with zlib built for
# wasm by scripts/web-setup.sh into KELVARA_WEB_DEPS.
set(KELVARA_WEB_DEPS "" CACHE PATH "Prefix holding assimp and zlib built for wasm")
if(NOT EXISTS "${KELVARA_WEB_DEPS}/lib/libassimp.a")
  message(FATAL_ERROR "KELVARA_WEB_DEPS must name the prefix scripts/web-setup.sh builds assimp into")
endif()

# Debian's emscripten links with JS tools that need Debian's own node modules
# (acorn among them), which a node from elsewhere finds only through
# NODE_PATH: every link step sets it, so a rebuild by hand needs nothing set.
# So does the Closure Compiler's path, where the build is given one
# (scripts/web-setup.sh installs it from web/closure): it shortens each page's
# program script as it is linked (emscripten's --closure), by a third
# gzipped. Without it, emscripten's own minifying alone.
set(KELVARA_CLOSURE_COMPILER "" CACHE FILEPATH "Closure Compiler for the pages' program scripts (none: unminified)")
set(link_environment NODE_PATH=/usr/share/nodejs)
if(KELVARA_CLOSURE_COMPILER)
  if(KELVARA_CLOSURE_COMPILER MATCHES "[\"$`\\]")
    message(FATAL_ERROR "KELVARA_CLOSURE_COMPILER must not hold a quote, $, ` or \\: ${KELVARA_CLOSURE_COMPILER}")
  endif()
  string(APPEND link_environment " \"EM_CLOSURE_COMPILER=${KELVARA_CLOSURE_COMPILER}\"")
  set(KELVARA_CLOSURE_LINK_OPTIONS --closure=1)
endif()
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env ${link_environment}")

# Exceptions are caught where assimp catches them (emscripten turns catching
# off by default): scripts/web-setup.sh compiles catching into assimp's two
# ReadFile functions only, which report a model assimp rejects. Our own code
# catches none, so it is compiled without; the link brings in the runtime that
# catches.
add_link_options(-fexceptions)

# The desktop's GL loader: a header that includes WebGL2's entry points.
add_library(glad INTERFACE)
target_include_directories(glad SYSTEM INTERFACE ${CMAKE_CURRENT_LIST_DIR}/include)

add_library(glfw INTERFACE)
target_link_options(glfw INTERFACE -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

set(KELVARA_DEPS ${KELVARA_WEB_DEPS})
include(${PROJECT_SOURCE_DIR}/cmake/CrossBuildLibraries.cmake)
