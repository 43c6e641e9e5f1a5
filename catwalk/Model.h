// Model.h
// One model file imported through assimp into meshes, with the images its
// materials name loaded into GL textures once per model: imported and decoded
// first, on any thread, then made into GL objects on the GL context's.
#pragma once

#include <assimp/material.h>
#include <assimp/postprocess.h>

#include <cstddef>
#include <functional>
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

// One distinct image that a model's materials name, in the order first met.
struct ModelImage {
    std::string path;                  // as the material names it
    std::string kind;                  // the sampler kind it was first met as: the one it keeps
    std::string filePath;              // where it is read from (imageFilePath)
    std::optional<FileIdentity> file;  // what file that is, where one is there
    DecodedImage pixels;               // once decoded ahead of its texture
    bool decoded = false;
};

// One mesh as imported: its vertices, its triangles and which images it samples.
struct ModelMesh {
    std::vector<Vertex> vertices;
    std::vector<unsigned int> indices;
    std::vector<std::size_t> images;  // into ModelImport::images, in binding order
};

// A model file imported through assimp, and its images decoded, before any GL
// object is made of them: the part of loading a model that a worker thread
// may do. Its messages are kept, to be said when the model is made.
class ModelImport {
public:
    explicit ModelImport(const std::string& path);

    // Decodes every image not decoded yet, each as its pixels are admitted.
    void decodeImages(const std::function<bool(long long)>& admit);
    // The pixel bytes that decodeImages admitted: what the decoded images
    // hold, or held until their decoding failed.
    long long admittedPixelBytes() const;

    std::vector<std::string> messages;  // what the import has to say, in order
    std::string directory;              // the model file's folder, without the last '/'
    std::vector<ModelMesh> meshes;      // in depth-first pre-order of the node tree
    std::vector<ModelImage> images;

private:
    void importFile(const std::string& path);
    void walkNode(const aiNode* node, const aiScene* scene);
    ModelMesh convertMesh(const aiMesh* mesh, const aiScene* scene);
    std::vector<std::size_t> collectTextures(const aiMaterial* material, aiTextureType type, const std::string& kind);
};

class Model {
public:
    // Imports the file at once; a failure is reported on standard output and
    // leaves the model empty. Needs a current GL context.
    explicit Model(const std::string& path);
    // The GL objects of an import made beforehand, its messages said first,
    // its textures spending from budget. Needs a current GL context.
    explicit Model(ModelImport imported, TextureBudget& budget = programTextureBudget());

    // Draws every mesh in order with the caller's program current.
    void draw(const Shader& shader) const;

    std::vector<Texture> loadedTextures;  // every texture created, in order: the image cache
    std::vector<Mesh> meshes;             // in depth-first pre-order of the node tree
    std::string directory;                // the model file's folder, without the last '/'
};
