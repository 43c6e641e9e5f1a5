// MaterialLibraryImport.cpp
#include "MaterialLibraryImport.h"

#include <assimp/scene.h>

#include <fstream>

#include "RegularFileIOSystem.h"

// The model text is written once here and read again by every import, so only the library file
// changes from input to input.
MaterialLibraryImport::MaterialLibraryImport(const std::string& folder)
    : objPath(folder + "/m.obj"), mtlPath(folder + "/m.mtl") {
    std::ofstream(objPath) << "mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nusemtl a\nf 1/1 2/1 3/1\n";
    importer.SetIOHandler(new RegularFileIOSystem(objPath));  // the importer owns it
}

int MaterialLibraryImport::import(const std::string& bytes) {
    // The temporary stream closes as this statement ends, so the bytes are written out before
    // ReadFile opens the library.
    std::ofstream(mtlPath, std::ios::binary | std::ios::trunc) << bytes;
    const aiScene* scene = importer.ReadFile(objPath, 0);
    return scene != nullptr ? static_cast<int>(scene->mNumMeshes) : -1;
}
