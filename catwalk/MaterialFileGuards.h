// MaterialFileGuards.h
// A check on a material library's bytes for what the MTL reader of Debian's
// assimp 5.2.5 mishandles, so that such a file is refused before assimp reads it.
#pragma once

#include <string>

// Why assimp's MTL reader would crash on these bytes (a statement that needs
// a current material met before any "newmtl") or touch memory past them (a UTF-32
// byte order mark), or empty when it reads them safely. Any file of an OBJ
// import may be read as a material library.
std::string mtlReaderFault(const std::string& bytes);
