# Cross-building for 64-bit Windows with Debian's mingw-w64 (its POSIX thread
# model, for std::thread), statically linked, so that no DLL of the toolchain
# is needed beside the .exe files. Cross-built tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries come from the toolchain's folder and the prefix scripts/windows-setup.sh
# builds the dependencies into; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${KELVARA_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(KELVARA_WINE /usr/lib/wine/wine64 CACHE FILEPATH "Wine's loader, which runs the cross-built tests")
set(CMAKE_CROSSCOMPILING_EMULATOR ${KELVARA_WINE})
