// Mesh.h
// One drawable piece of an imported model: its vertices, its triangles and the
// textures it samples, with the GL objects that hold its geometry.
#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "Shader.h"

// The vertex record exactly as the GPU reads it: fourteen packed floats.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec2 texCoords{0.0f};
    glm::vec3 tangent{0.0f};
    glm::vec3 bitangent{0.0f};
};
static_assert(sizeof(Vertex) == 56, "fourteen floats without padding");
static_assert(offsetof(Vertex, position) == 0, "attribute 0 offset");
static_assert(offsetof(Vertex, normal) == 12, "attribute 1 offset");
static_assert(offsetof(Vertex, texCoords) == 24, "attribute 2 offset");
static_assert(offsetof(Vertex, tangent) == 32, "attribute 3 offset");
static_assert(offsetof(Vertex, bitangent) == 44, "attribute 4 offset");

// The sampler kinds a mesh numbers per draw: its first diffuse texture binds
// to "texture_diffuse1", the next to "texture_diffuse2", and so on; a texture
// of any other kind binds to the sampler its kind names.
namespace samplerKind {
constexpr const char* diffuse = "texture_diffuse";
constexpr const char* specular = "texture_specular";
constexpr const char* normal = "texture_normal";
constexpr const char* height = "texture_height";
}  // namespace samplerKind
constexpr const char* numberedSamplerKinds[] = {samplerKind::diffuse, samplerKind::specular, samplerKind::normal,
                                                samplerKind::height};

// A loaded GL texture as a mesh sees it; copies share the GL texture.
struct Texture {
    unsigned int glName = 0;
    std::string kind;  // the sampler kind, e.g. "texture_diffuse"
    std::string path;  // as the material names it; read only by the loader's cache
};

class Mesh {
public:
    // Keeps copies of the lists and uploads the geometry; a mesh given no
    // diffuse texture gets a neutral one of its own. Needs a current GL context.
    Mesh(std::vector<Vertex> vertices, std::vector<unsigned int> indices, std::vector<Texture> textures);

    // Binds texture i to unit i, points its numbered sampler at it and draws
    // the triangles, with the caller's program current.
    void draw(const Shader& shader) const;

    std::vector<Vertex> vertices;
    std::vector<unsigned int> indices;  // three per triangle, each below vertices.size()
    std::vector<Texture> textures;      // position in the list = texture unit
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    unsigned int elementBuffer = 0;

private:
    void uploadBuffers();
};

// Keeps, in order, the whole triangles whose three indices all lie below
// vertexCount; a trailing partial triangle is dropped too.
void keepWholeTriangles(std::vector<unsigned int>& indices, std::size_t vertexCount);
