// Mesh.cpp
#include "Mesh.h"

#include <glad/gl.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "TextureImage.h"
#include "VertexLayout.h"

namespace {

// How the vertex shader reads a Vertex record.
const VertexLayout vertexLayout{sizeof(Vertex),
                                {
                                    // location  floats  offset
                                    {0, 3, offsetof(Vertex, position)},
                                    {1, 3, offsetof(Vertex, normal)},
                                    {2, 2, offsetof(Vertex, texCoords)},
                                    {3, 3, offsetof(Vertex, tangent)},
                                    {4, 3, offsetof(Vertex, bitangent)},
                                }};

// The first element's address, or null for an empty list (which has none).
template <typename T>
const T* firstOrNull(const std::vector<T>& list) {
    return list.empty() ? nullptr : list.data();
}

// The running sampler numbers of one draw: a known kind gets its next number
// appended, any other kind is used as the name unchanged.
struct SamplerNumbering {
    unsigned int next[std::size(numberedSamplerKinds)] = {1, 1, 1, 1};

    std::string nameFor(const std::string& kind) {
        for (std::size_t k = 0; k < std::size(numberedSamplerKinds); ++k) {
            if (kind == numberedSamplerKinds[k]) return kind + std::to_string(next[k]++);
        }
        return kind;
    }
};

}  // namespace

void keepWholeTriangles(std::vector<unsigned int>& indices, std::size_t vertexCount) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 3 <= indices.size(); i += 3) {
        if (indices[i] < vertexCount && indices[i + 1] < vertexCount && indices[i + 2] < vertexCount) {
            indices[kept++] = indices[i];
            indices[kept++] = indices[i + 1];
            indices[kept++] = indices[i + 2];
        }
    }
    indices.resize(kept);
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<unsigned int> indices, std::vector<Texture> textures)
    : vertices(std::move(vertices)), indices(std::move(indices)), textures(std::move(textures)) {
    // An index past the vertex list would make the GPU read outside the buffer.
    keepWholeTriangles(this->indices, this->vertices.size());
    // Without a diffuse image the sampler would read whatever an earlier draw left bound.
    const auto isDiffuse = [](const Texture& texture) { return texture.kind == samplerKind::diffuse; };
    if (std::none_of(this->textures.begin(), this->textures.end(), isDiffuse)) {
        this->textures.push_back({createNeutralTexture(), samplerKind::diffuse, ""});
    }
    uploadBuffers();
}

// Set-up, once per mesh: the vertices and the triangles' indices into
// buffers on the GPU, and a vertex array that records how to read them.
void Mesh::uploadBuffers() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &elementBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), firstOrNull(vertices),
                 GL_STATIC_DRAW);
    // Bound while the vertex array is, so the vertex array records it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned int)),
                 firstOrNull(indices), GL_STATIC_DRAW);
    setUpVertexLayout(vertexLayout);
    glBindVertexArray(0);
}

// Draw, every frame: each texture on a unit of its own, named to the
// sampler that reads it, then one indexed draw of all the triangles.
void Mesh::draw(const Shader& shader) const {
    SamplerNumbering numbering;
    for (std::size_t unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        shader.setInt(numbering.nameFor(textures[unit].kind), static_cast<int>(unit));
        glBindTexture(GL_TEXTURE_2D, textures[unit].glName);
    }
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}
