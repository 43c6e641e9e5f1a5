# What the Windows build links: GLFW, zlib with minizip, assimp and GoogleTest
# cross-built by scripts/windows-setup.sh into KELVARA_WINDOWS_DEPS, the
# project's own glad loader, and GLM and stb_image from their Debian folders
# (cmake/CrossBuildLibraries.cmake).
set(KELVARA_WINDOWS_DEPS "" CACHE PATH "Prefix holding GLFW, zlib, assimp and GoogleTest built for Windows")
if(NOT EXISTS "${KELVARA_WINDOWS_DEPS}/lib/libassimp.a")
  message(FATAL_ERROR "KELVARA_WINDOWS_DEPS must name the prefix scripts/windows-setup.sh builds into")
endif()

set(KELVARA_DEPS ${KELVARA_WINDOWS_DEPS})
include(${PROJECT_SOURCE_DIR}/cmake/CrossBuildLibraries.cmake)
find_package(glfw3 3.3 REQUIRED)
include(${PROJECT_SOURCE_DIR}/cmake/Glad.cmake)
