// Model.h
// One model file imported through assimp into meshes, with the images its
// materials name loaded into GL textures once per model.
#pragma once

#include <assimp/material.h>
#include <assimp/postprocess.h>

#include <optional>
#include <string>
#include <vector>

#include "Mesh.h"
#include "RegularFile.h"
#include "Shader.h"
#include "TextureImage.h"

struct aiMesh;
struct aiNode;
struct aiScene;

// How every model file is imported: triangulated, with tangents, and with the
// texture coordinates' v flipped so that images are sampled upright. The web
// build compiles only these steps of assimp's (scripts/web-setup.sh).
constexpr unsigned int modelImportFlags = aiProcess_CalcTangentSpace | aiProcess_Triangulate | aiProcess_FlipUVs;

// The material textures a model loads, in the order each material's are collected.
struct MaterialTextureKind {
    aiTextureType type;
    const char* kind;  // the sampler kind the mesh binds it as
};
constexpr MaterialTextureKind materialTextureKinds[] = {
    // assimp texture type    sampler kind
    {aiTextureType_DIFFUSE, samplerKind::diffuse},
    {aiTextureType_SPECULAR, samplerKind::specular},
    {aiTextureType_HEIGHT, samplerKind::normal},
    {aiTextureType_AMBIENT, samplerKind::height},
};

class Model {
public:
    // Imports the file at once; a failure is reported on standard output and
    // leaves the model empty. Needs a current GL context.
    explicit Model(const std::string& path);

    // Draws every mesh in order with the caller's program current.
    void draw(const Shader& shader) const;

    std::vector<Texture> loadedTextures;  // every texture created, in order: the image cache
    std::vector<Mesh> meshes;             // in depth-first pre-order of the node tree
    std::string directory;                // the model file's folder, without the last '/'

private:
    // The file each of loadedTextures was loaded from, where one was there:
    // an image is looked up by what file it is, not by how a material spells
    // it, so that "x.png" and "./x.png" are decoded once.
    std::vector<std::optional<FileIdentity>> loadedFiles;

    void importFile(const std::string& path);
    void walkNode(const aiNode* node, const aiScene* scene);
    Mesh convertMesh(const aiMesh* mesh, const aiScene* scene);
    std::vector<Texture> collectTextures(const aiMaterial* material, aiTextureType type, const std::string& kind);
};
