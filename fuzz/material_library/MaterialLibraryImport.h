// MaterialLibraryImport.h
// One fuzz input as the one material library of a fixed textured triangle,
// imported by assimp through catwalk's RegularFileIOSystem (nothing drawn).
#pragma once

#include <assimp/Importer.hpp>
#include <string>

class MaterialLibraryImport {
public:
    // Writes the model, "m.obj", into folder; its library is "m.mtl" beside it.
    explicit MaterialLibraryImport(const std::string& folder);

    // Writes bytes as the library and imports the model: the number of meshes
    // imported, or -1 when assimp refused the model.
    int import(const std::string& bytes);

private:
    std::string objPath;
    std::string mtlPath;
    // One importer for all inputs: building one registers every format's
    // reader, which took most of each input's time.
    Assimp::Importer importer;
};
