// Model.cpp
#include "Model.h"

#include <assimp/scene.h>

#include <assimp/Importer.hpp>

#include "ModelFileGuards.h"
#include "PathSeparators.h"
#include "RegularFileIOSystem.h"
#include "StandardOutput.h"

namespace {

glm::vec3 toVec3(const aiVector3D& v) {
    return {v.x, v.y, v.z};
}

// The folder part of a path; "." for a bare file name, so that its images are
// looked for beside it rather than at the file system's root.
std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of(pathSeparators());
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

// Set-up: the whole import, GL objects included, happens here once.
Model::Model(const std::string& path) : Model(ModelImport(path)) {}

Model::Model(ModelImport imported, TextureBudget& budget) {
    for (const std::string& message : imported.messages) printLine({message});
    directory = imported.directory;
    // Each image's texture is made where a mesh first binds it, as the walk met it.
    std::vector<std::optional<Texture>> made(imported.images.size());
    for (ModelMesh& mesh : imported.meshes) {
        std::vector<Texture> textures;
        for (const std::size_t index : mesh.images) {
            if (!made[index]) {
                ModelImage& image = imported.images[index];
                // Decoded here when it was not ahead, or ahead of its texture was refused only for
                // the bytes other images held then, and so must be tried with what is left now.
                const bool retry = image.pixels.refusedBytes > 0 &&
                                   image.pixels.declaredBytes <= budget.bound - budget.spent;
                const unsigned int name = image.decoded && !retry
                                              ? makeTextureImage(image.path.c_str(), std::move(image.pixels), budget)
                                              : loadTextureImage(image.path.c_str(), directory, budget);
                made[index] = Texture{name, image.kind, image.path};
                loadedTextures.push_back(*made[index]);
            }
            textures.push_back(*made[index]);
        }
        meshes.emplace_back(std::move(mesh.vertices), std::move(mesh.indices), std::move(textures));
    }
}

// Draw, every frame: the model is its meshes.
void Model::draw(const Shader& shader) const {
    for (const Mesh& mesh : meshes) mesh.draw(shader);
}

ModelImport::ModelImport(const std::string& path) {
    importFile(path);
}

void ModelImport::decodeImages(const std::function<bool(long long)>& admit) {
    for (ModelImage& image : images) {
        if (image.decoded) continue;
        image.pixels = decodeMaterialImage(image.filePath, admit);
        image.decoded = true;
    }
}

long long ModelImport::admittedPixelBytes() const {
    long long bytes = 0;
    for (const ModelImage& image : images) {
        if (image.decoded && image.pixels.refusedBytes == 0) bytes += image.pixels.declaredBytes;
    }
    return bytes;
}

void ModelImport::importFile(const std::string& path) {
    Assimp::Importer importer;
    importer.SetIOHandler(new RegularFileIOSystem(path, &messages));  // the importer owns it
    // Read first, processed once its polygons are known to triangulate in
    // reasonable time: as one ReadFile with the flags would, step for step.
    const aiScene* scene = importer.ReadFile(path.c_str(), 0);
    const std::string slow = scene != nullptr ? triangulationFault(*scene) : "";
    if (!slow.empty()) {
        messages.push_back("ERROR::MODEL::FILE_REFUSED " + path + ": " + slow);
        return;
    }
    if (scene != nullptr) scene = importer.ApplyPostProcessing(modelImportFlags);
    if (scene == nullptr || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) != 0 || scene->mRootNode == nullptr) {
        messages.push_back(std::string("ERROR::ASSIMP:: ") + importer.GetErrorString());
        return;
    }
    directory = directoryOf(path);
    walkNode(scene->mRootNode, scene);
}

void ModelImport::walkNode(const aiNode* node, const aiScene* scene) {
    for (unsigned int i = 0; i < node->mNumMeshes; ++i) {
        const unsigned int meshIndex = node->mMeshes[i];
        if (meshIndex < scene->mNumMeshes) meshes.push_back(convertMesh(scene->mMeshes[meshIndex], scene));
    }
    for (unsigned int i = 0; i < node->mNumChildren; ++i) walkNode(node->mChildren[i], scene);
}

ModelMesh ModelImport::convertMesh(const aiMesh* mesh, const aiScene* scene) {
    ModelMesh converted;
    std::vector<Vertex>& vertices = converted.vertices;
    vertices.reserve(mesh->mNumVertices);
    const aiVector3D* texCoords = mesh->mTextureCoords[0];
    for (unsigned int i = 0; i < mesh->mNumVertices; ++i) {
        Vertex vertex;
        vertex.position = toVec3(mesh->mVertices[i]);
        if (mesh->mNormals != nullptr) vertex.normal = toVec3(mesh->mNormals[i]);
        if (texCoords != nullptr) vertex.texCoords = {texCoords[i].x, texCoords[i].y};
        if (mesh->mTangents != nullptr) vertex.tangent = toVec3(mesh->mTangents[i]);
        if (mesh->mBitangents != nullptr) vertex.bitangent = toVec3(mesh->mBitangents[i]);
        vertices.push_back(vertex);
    }

    // Triangulation leaves points and lines as they are; their indices would
    // shift every later triangle, so only triangles are kept.
    std::vector<unsigned int>& indices = converted.indices;
    indices.reserve(3 * static_cast<std::size_t>(mesh->mNumFaces));
    for (unsigned int f = 0; f < mesh->mNumFaces; ++f) {
        const aiFace& face = mesh->mFaces[f];
        if (face.mNumIndices == 3) indices.insert(indices.end(), face.mIndices, face.mIndices + 3);
    }

    if (mesh->mMaterialIndex < scene->mNumMaterials) {
        const aiMaterial* material = scene->mMaterials[mesh->mMaterialIndex];
        for (const MaterialTextureKind& entry : materialTextureKinds) {
            const std::vector<std::size_t> found = collectTextures(material, entry.type, entry.kind);
            converted.images.insert(converted.images.end(), found.begin(), found.end());
        }
    }
    return converted;
}

std::vector<std::size_t> ModelImport::collectTextures(const aiMaterial* material, aiTextureType type,
                                                      const std::string& kind) {
    std::vector<std::size_t> result;
    const unsigned int count = aiGetMaterialTextureCount(material, type);
    for (unsigned int i = 0; i < count; ++i) {
        aiString path;
        aiGetMaterialTexture(material, type, i, &path, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const std::string pathText = path.C_Str();
        // An image is looked up by what file it is, not by how a material
        // spells it, so that "x.png" and "./x.png" are decoded once; a path
        // that names no file is known by its spelling alone.
        std::string filePath = imageFilePath(pathText.c_str(), directory);
        const std::optional<FileIdentity> file = regularFileIdentity(filePath.c_str());
        std::size_t cached = 0;
        while (cached < images.size() &&
               !(images[cached].file == file && (file || images[cached].path == pathText))) {
            ++cached;
        }
        if (cached == images.size()) {
            ModelImage image;
            image.path = pathText;
            image.kind = kind;
            image.filePath = std::move(filePath);
            image.file = file;
            images.push_back(std::move(image));
        }
        result.push_back(cached);
    }
    return result;
}
