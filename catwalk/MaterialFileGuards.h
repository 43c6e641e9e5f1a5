// MaterialFileGuards.h
// A check on a material library's bytes for what the MTL reader of Debian's
// assimp 5.2.5 mishandles, so that such a file is refused before assimp reads
// it, and the text assimp is handed in its place.
#pragma once

#include <optional>
#include <string>

// Largest material library an import reads: far beyond any hand-written one.
constexpr unsigned long long maxMaterialFileBytes = 16ULL * 1024 * 1024;

// Why assimp's MTL reader would crash on these bytes (a statement that needs
// a current material met before any "newmtl") or touch memory past them (a UTF-32
// byte order mark), or empty when it reads them safely. Any file of an OBJ
// import may be read as a material library.
std::string mtlReaderFault(const std::string& bytes);

// The text assimp is handed for a material library's bytes, or nothing with
// `why` set when it is refused. A file starting with a UTF-16 byte order mark
// (Notepad's "Unicode") is converted to UTF-8, as assimp 5.2.5 means to do
// but does not (it drops what it converted); other bytes are taken as they
// are; a UTF-32 one is refused. Then mtlReaderFault checks the text.
std::optional<std::string> acceptedMaterialText(const std::string& bytes, std::string& why);
