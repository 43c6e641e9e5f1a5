// RegularFileIOSystem.h
// The file system assimp opens model and material files through: the default
// one, except that only regular files exist, so that a named pipe, a directory
// or a device in a file's place fails like a missing file and never blocks.
#pragma once

#include <assimp/DefaultIOSystem.h>

class RegularFileIOSystem : public Assimp::DefaultIOSystem {
public:
    bool Exists(const char* path) const override;
    Assimp::IOStream* Open(const char* path, const char* mode = "rb") override;
};
