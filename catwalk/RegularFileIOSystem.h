// RegularFileIOSystem.h
// The file system assimp opens model and material files through: the default
// one, except that only regular files exist, so that a named pipe, a directory
// or a device in a file's place fails like a missing file and never blocks.
// It refuses, like a missing file, a file larger than a model file may be
// (see ModelFileGuards.h), and for an OBJ model every material library that
// is too large or that Debian's assimp 5.2.5 would mishandle (see
// MaterialFileGuards.h), saying so once per file: on standard output, or into
// the messages of the import that runs it.
#pragma once

#include <assimp/DefaultIOSystem.h>

#include <set>
#include <string>
#include <vector>

class RegularFileIOSystem : public Assimp::DefaultIOSystem {
public:
    // modelPath: the file imported; its extension tells whether the import is
    // OBJ. messages, when given, collects the refusals in place of standard output.
    explicit RegularFileIOSystem(const std::string& modelPath, std::vector<std::string>* messages = nullptr);

    bool Exists(const char* path) const override;
    Assimp::IOStream* Open(const char* path, const char* mode = "rb") override;

private:
    // Says why the file is refused, the first time it is; returns no stream.
    Assimp::IOStream* refuse(const char* path, const char* refusal, const std::string& why);

    // The OBJ reader opens its material libraries while it reads the model
    // file ("mtllib" names any file, the model's own included, or it falls
    // back to the model's name with ".mtl"); the model file is opened, also
    // to probe its format, while no other is open. So a file opened while a
    // model stream is open is checked as a material library.
    bool checksMaterialLibraries;
    int modelStreamsOpen = 0;
    std::set<std::string> refused;  // each path with its separators as '/'
    std::vector<std::string>* messages;
};
