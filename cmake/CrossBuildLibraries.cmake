# What both cross builds (web, Windows) link in place of the host's libraries:
# the header-only GLM from its Debian folder, stb_image compiled in from
# Debian's header (the desktop links Debian's shared library built from it),
# and the zlib and minizip built into KELVARA_DEPS.

# GLM lives in /usr/include/glm: a folder holding only a link to it keeps the
# host's other headers (its C library among them) off the include path.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-headers)
file(CREATE_LINK /usr/include/glm ${CMAKE_BINARY_DIR}/host-headers/glm SYMBOLIC)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-headers)

add_library(stb_image STATIC ${CMAKE_CURRENT_LIST_DIR}/StbImage.c)
target_include_directories(stb_image SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::STB ALIAS stb_image)

# The GL entry points are loaded at run time through GLFW: nothing to link.
add_library(OpenGL::GL INTERFACE IMPORTED)

# assimp's exported targets name zlib and minizip bare.
foreach(library z minizip)
  add_library(${library} STATIC IMPORTED)
  set_target_properties(${library} PROPERTIES IMPORTED_LOCATION ${KELVARA_DEPS}/lib/lib${library}.a)
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${KELVARA_DEPS})
