// RegularFileIOSystem.cpp
#include "RegularFileIOSystem.h"

#include "RegularFile.h"

bool RegularFileIOSystem::Exists(const char* path) const {
    return isRegularFile(path);
}

Assimp::IOStream* RegularFileIOSystem::Open(const char* path, const char* mode) {
    return isRegularFile(path) ? DefaultIOSystem::Open(path, mode) : nullptr;
}
