# What the web build links instead of the desktop's libraries: GLFW and WebGL2
# from emscripten itself, the header-only GLM and stb_image from their Debian
# folders, and assimp with zlib built for wasm by scripts/web-setup.sh into
# KELVARA_WEB_DEPS.
set(KELVARA_WEB_DEPS "" CACHE PATH "Prefix holding assimp and zlib built for wasm")
if(NOT EXISTS "${KELVARA_WEB_DEPS}/lib/libassimp.a")
  message(FATAL_ERROR "KELVARA_WEB_DEPS must name the prefix scripts/web-setup.sh builds assimp into")
endif()

# Exceptions are caught, as on the desktop (emscripten turns catching off by
# default): the shader loader reports a file it cannot read through one.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The desktop's GL loader: a header that includes WebGL2's entry points.
add_library(glad INTERFACE)
target_include_directories(glad SYSTEM INTERFACE ${CMAKE_CURRENT_LIST_DIR}/include)

add_library(glfw INTERFACE)
target_link_options(glfw INTERFACE -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

add_library(OpenGL::GL INTERFACE IMPORTED)

# GLM lives in /usr/include/glm: a folder holding only a link to it keeps the
# host's other headers (its C library among them) off the include path.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-headers)
file(CREATE_LINK /usr/include/glm ${CMAKE_BINARY_DIR}/host-headers/glm SYMBOLIC)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-headers)

# Debian's stb_image is a shared library on the desktop; here it is compiled in.
add_library(stb_image STATIC ${CMAKE_CURRENT_LIST_DIR}/seams/StbImage.c)
target_include_directories(stb_image SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::STB ALIAS stb_image)

add_library(z STATIC IMPORTED)
set_target_properties(z PROPERTIES IMPORTED_LOCATION ${KELVARA_WEB_DEPS}/lib/libz.a)
add_library(minizip STATIC IMPORTED)
set_target_properties(minizip PROPERTIES IMPORTED_LOCATION ${KELVARA_WEB_DEPS}/lib/libminizip.a)
list(APPEND CMAKE_FIND_ROOT_PATH ${KELVARA_WEB_DEPS})
