// RegularFileIOSystem.cpp
#include "RegularFileIOSystem.h"

#include <assimp/MemoryIOWrapper.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "MaterialFileGuards.h"
#include "PathSeparators.h"
#include "RegularFile.h"

namespace {

// assimp picks its OBJ reader by the extension, ignoring case.
bool isObjPath(const std::string& path) {
    const std::string extension = ".obj";
    return path.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char e, char p) { return e == std::tolower(static_cast<unsigned char>(p)); });
}

// A model file's stream, counted in openCount while it lives.
class CountedStream : public Assimp::IOStream {
public:
    CountedStream(Assimp::IOStream* stream, int& openCount) : stream(stream), openCount(openCount) { ++openCount; }
    ~CountedStream() override { --openCount; }

    size_t Read(void* buffer, size_t size, size_t count) override { return stream->Read(buffer, size, count); }
    size_t Write(const void* buffer, size_t size, size_t count) override { return stream->Write(buffer, size, count); }
    aiReturn Seek(size_t offset, aiOrigin origin) override { return stream->Seek(offset, origin); }
    size_t Tell() const override { return stream->Tell(); }
    size_t FileSize() const override { return stream->FileSize(); }
    void Flush() override { stream->Flush(); }

private:
    std::unique_ptr<Assimp::IOStream> stream;
    int& openCount;
};

// One spelling of a path, for telling files apart: where '\' separates folders
// too (Windows), assimp names one library through '/' and then '\'.
std::string oneSpelling(std::string path) {
    for (char& c : path) {
        if (std::strchr(pathSeparators(), c) != nullptr) c = '/';
    }
    return path;
}

}  // namespace

RegularFileIOSystem::RegularFileIOSystem(const std::string& modelPath) : checksMaterialLibraries(isObjPath(modelPath)) {}

bool RegularFileIOSystem::Exists(const char* path) const {
    return isRegularFile(path);
}

Assimp::IOStream* RegularFileIOSystem::Open(const char* path, const char* mode) {
    if (!isRegularFile(path)) return nullptr;
    if (!checksMaterialLibraries) return DefaultIOSystem::Open(path, mode);
    if (modelStreamsOpen == 0) {
        Assimp::IOStream* stream = DefaultIOSystem::Open(path, mode);
        return stream != nullptr ? new CountedStream(stream, modelStreamsOpen) : nullptr;
    }
    // Read once: assimp gets the very bytes that were checked.
    const std::optional<std::string> bytes = readRegularFile(path, std::numeric_limits<size_t>::max());
    if (!bytes) return nullptr;
    const std::string fault = mtlReaderFault(*bytes);
    if (!fault.empty()) {
        if (refused.insert(oneSpelling(path)).second) {
            std::cout << "ERROR::MATERIAL::FILE_REFUSED " << path << ": " << fault << std::endl;
        }
        return nullptr;
    }
    auto* copy = new uint8_t[bytes->size()];
    std::memcpy(copy, bytes->data(), bytes->size());
    return new Assimp::MemoryIOStream(copy, bytes->size(), true);  // the stream owns the copy
}
