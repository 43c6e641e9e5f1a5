// CatBareLoads.cpp
// What catwalk's start-up cannot avoid, in a process of its own: each of its
// fourteen model files imported with the same flags and each material image
// decoded, without building anything from them, then the start-up stamp.
// Loads no GL library. Run from catwalk/.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <stb_image.h>

#include <string>
#include <vector>

#include "CatScene.h"
#include "Model.h"
#include "StartupStamp.h"

namespace {

void importAndDecode(const std::string& file) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(file.c_str(), modelImportFlags);
    if (scene == nullptr) return;
    const std::string directory = file.substr(0, file.find_last_of('/'));
    for (unsigned int m = 0; m < scene->mNumMaterials; ++m) {
        for (const MaterialTextureKind& entry : materialTextureKinds) {
            for (unsigned int t = 0; t < scene->mMaterials[m]->GetTextureCount(entry.type); ++t) {
                aiString path;
                scene->mMaterials[m]->GetTexture(entry.type, t, &path);
                int width, height, channels;
                stbi_image_free(stbi_load((directory + "/" + path.C_Str()).c_str(), &width, &height, &channels, 0));
            }
        }
    }
}

}  // namespace

int main() {
    for (const std::string& file : catSceneModelPaths()) importAndDecode(file);
    printStartupStamp();
    return 0;
}
