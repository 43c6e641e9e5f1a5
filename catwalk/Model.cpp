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
Model::Model(const std::string& path) {
    importFile(path);
}

// Draw, every frame: the model is its meshes.
void Model::draw(const Shader& shader) const {
    for (const Mesh& mesh : meshes) mesh.draw(shader);
}

void Model::importFile(const std::string& path) {
    Assimp::Importer importer;
    importer.SetIOHandler(new RegularFileIOSystem(path));  // the importer owns it
    // Read first, processed once its polygons are known to triangulate in
    // reasonable time: as one ReadFile with the flags would, step for step.
    const aiScene* scene = importer.ReadFile(path.c_str(), 0);
    const std::string slow = scene != nullptr ? triangulationFault(*scene) : "";
    if (!slow.empty()) {
        printLine({"ERROR::MODEL::FILE_REFUSED ", path, ": ", slow});
        return;
    }
    if (scene != nullptr) scene = importer.ApplyPostProcessing(modelImportFlags);
    if (scene == nullptr || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) != 0 || scene->mRootNode == nullptr) {
        printLine({"ERROR::ASSIMP:: ", importer.GetErrorString()});
        return;
    }
    directory = directoryOf(path);
    walkNode(scene->mRootNode, scene);
}

void Model::walkNode(const aiNode* node, const aiScene* scene) {
    for (unsigned int i = 0; i < node->mNumMeshes; ++i) {
        const unsigned int meshIndex = node->mMeshes[i];
        if (meshIndex < scene->mNumMeshes) meshes.push_back(convertMesh(scene->mMeshes[meshIndex], scene));
    }
    for (unsigned int i = 0; i < node->mNumChildren; ++i) walkNode(node->mChildren[i], scene);
}

Mesh Model::convertMesh(const aiMesh* mesh, const aiScene* scene) {
    std::vector<Vertex> vertices;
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
    std::vector<unsigned int> indices;
    indices.reserve(3 * static_cast<std::size_t>(mesh->mNumFaces));
    for (unsigned int f = 0; f < mesh->mNumFaces; ++f) {
        const aiFace& face = mesh->mFaces[f];
        if (face.mNumIndices == 3) indices.insert(indices.end(), face.mIndices, face.mIndices + 3);
    }

    std::vector<Texture> textures;
    if (mesh->mMaterialIndex < scene->mNumMaterials) {
        const aiMaterial* material = scene->mMaterials[mesh->mMaterialIndex];
        for (const MaterialTextureKind& entry : materialTextureKinds) {
            const std::vector<Texture> found = collectTextures(material, entry.type, entry.kind);
            textures.insert(textures.end(), found.begin(), found.end());
        }
    }
    return Mesh(std::move(vertices), std::move(indices), std::move(textures));
}

std::vector<Texture> Model::collectTextures(const aiMaterial* material, aiTextureType type, const std::string& kind) {
    std::vector<Texture> result;
    const unsigned int count = aiGetMaterialTextureCount(material, type);
    for (unsigned int i = 0; i < count; ++i) {
        aiString path;
        aiGetMaterialTexture(material, type, i, &path, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const std::string pathText = path.C_Str();
        // A path that names no file is known by its spelling alone.
        const std::optional<FileIdentity> file = regularFileIdentity(imageFilePath(pathText.c_str(), directory).c_str());
        size_t cached = 0;
        while (cached < loadedTextures.size() &&
               !(loadedFiles[cached] == file && (file || loadedTextures[cached].path == pathText))) {
            ++cached;
        }
        if (cached < loadedTextures.size()) {
            result.push_back(loadedTextures[cached]);
            continue;
        }
        // A new GL texture for an image this model has not loaded yet.
        const Texture texture{loadTextureImage(pathText.c_str(), directory), kind, pathText};
        result.push_back(texture);
        loadedTextures.push_back(texture);
        loadedFiles.push_back(file);
    }
    return result;
}
