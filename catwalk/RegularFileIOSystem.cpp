// RegularFileIOSystem.cpp
#include "RegularFileIOSystem.h"

#include <assimp/MemoryIOWrapper.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>

#include "MaterialFileGuards.h"
#include "ModelFileGuards.h"
#include "PathSeparators.h"
#include "RegularFile.h"
#include "StandardOutput.h"

namespace {

// assimp picks its OBJ reader by the extension, ignoring case.
bool isObjPath(const std::string& path) {
    // Written in lower case, as only the path's characters are lowered: "cat.OBJ" matches. The
    // size test comes first because a path shorter than four characters has no place to start the
    // comparison from.
    const std::string extension = ".obj";
    return path.size() >= extension.size() &&
           std::equal(extension.begin(), extension.end(), path.end() - static_cast<std::ptrdiff_t>(extension.size()),
                      [](char e, char p) { return e == std::tolower(static_cast<unsigned char>(p)); });
}

// A model file's stream, counted in openCount while it lives.
class CountedStream : public Assimp::IOStream {
public:
    // Takes ownership of stream, but only refers to openCount, which must outlive this object.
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
        // Where '\' is a separator, "a\b.mtl" and "a/b.mtl" both become "a/b.mtl".
        if (std::strchr(pathSeparators(), c) != nullptr) c = '/';
    }
    return path;
}

std::string sizeFault(unsigned long long size, unsigned long long limit, const char* what) {
    return "it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " that " + what +
           " may hold";
}

}  // namespace

RegularFileIOSystem::RegularFileIOSystem(const std::string& modelPath, std::vector<std::string>* messages)
    : checksMaterialLibraries(isObjPath(modelPath)), messages(messages) {}

bool RegularFileIOSystem::Exists(const char* path) const {
    return isRegularFile(path);
}

// A path without a regular file's size gets no stream and no message. What remains is held to the
// limit of its kind, and then takes one of three ways: a model that is not OBJ goes to the default
// file system, an OBJ model gets a counted stream, and a material library is read whole and
// checked.
Assimp::IOStream* RegularFileIOSystem::Open(const char* path, const char* mode) {
    const std::optional<unsigned long long> size = regularFileSize(path);
    if (!size) return nullptr;
    // The count is above zero only between the opening and the deletion of an OBJ model's stream.
    const bool materialLibrary = checksMaterialLibraries && modelStreamsOpen > 0;
    const char* refusal = materialLibrary ? "ERROR::MATERIAL::FILE_REFUSED " : "ERROR::MODEL::FILE_REFUSED ";
    const unsigned long long limit = materialLibrary ? maxMaterialFileBytes : maxModelFileBytes;
    // Tested before anything is opened or read, so an oversized file costs only the size query.
    if (*size > limit) {
        return refuse(path, refusal, sizeFault(*size, limit, materialLibrary ? "a material library" : "a model file"));
    }
    if (!checksMaterialLibraries) return DefaultIOSystem::Open(path, mode);
    if (!materialLibrary) {
        Assimp::IOStream* stream = DefaultIOSystem::Open(path, mode);
        // A failed open is passed on as null and not wrapped, since a wrapper would raise the
        // count for a stream that does not exist.
        return stream != nullptr ? new CountedStream(stream, modelStreamsOpen) : nullptr;
    }
    // Read once: assimp gets the very bytes that were checked.
    const std::optional<std::string> bytes = readRegularFile(path, limit);
    // The file may have gone or changed since its size was taken; it then fails like a missing
    // one, without a message.
    if (!bytes) return nullptr;
    std::string why;
    const std::optional<std::string> text = acceptedMaterialText(*bytes, why);
    if (!text) return refuse(path, refusal, why);
    // Allocated with new[] because an owning MemoryIOStream frees its buffer with delete[].
    auto* copy = new uint8_t[text->size()];
    std::memcpy(copy, text->data(), text->size());
    return new Assimp::MemoryIOStream(copy, text->size(), true);  // the stream owns the copy
}

Assimp::IOStream* RegularFileIOSystem::refuse(const char* path, const char* refusal, const std::string& why) {
    // insert tells whether the path is new. A file refused before is refused again, but its
    // message is not repeated.
    if (!refused.insert(oneSpelling(path)).second) return nullptr;
    const std::string message = refusal + std::string(path) + ": " + why;
    if (messages != nullptr) {
        messages->push_back(message);
    } else {
        printLine({message});
    }
    return nullptr;
}
