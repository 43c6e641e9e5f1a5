// ModelFixtures.h
// Small model, material and image files written by the tests, a program that
// declares every sampler a mesh may set, and readers of the GL state a draw leaves.
#pragma once

#include <glad/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GlContext.h"
#include "Model.h"
#include "Shader.h"

// Every sampler name the mesh draw can form in these tests.
inline const std::vector<std::string> samplerNames = {
    "texture_diffuse1", "texture_diffuse2", "texture_specular1", "texture_specular2",
    "texture_normal1",  "texture_height1",  "custom_kind",
};
// A sampler value no draw sets, so that an untouched sampler shows.
constexpr int untouchedSampler = 15;

class ModelFilesTest : public GlContextTest {
protected:
    void SetUp() override;

    // Writes a file under the test's own folder and returns its path.
    std::string write(const std::string& name, const std::string& content) const;
    // Writes a PNG of tightly packed 8-bit pixels.
    std::string writePng(const std::string& name, int width, int height, int channels,
                         const std::vector<unsigned char>& pixels) const;
    // A one-colour RGB PNG.
    std::string writeSolidPng(const std::string& name, unsigned char r, unsigned char g, unsigned char b) const;

    // The program declaring samplerNames; every sampler set to untouchedSampler.
    const Shader& samplerShader();
    void resetSamplers() const;
    int samplerValue(const std::string& name) const;

    std::string dir;

private:
    std::vector<Shader> shaders;  // built once per test, on first use
};

// A size x size RGBA colour target, bound as the framebuffer and viewport while
// it lives, for reading back what a draw gave.
class OffscreenTarget {
public:
    explicit OffscreenTarget(int size);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // The RGBA values at (x, y), rows counted from the bottom as GL does.
    std::vector<int> pixel(int x, int y) const;

private:
    GLuint framebuffer = 0;
    GLuint colour = 0;
};

// The texture bound to GL_TEXTURE_2D on a unit; the active unit is restored.
GLuint textureOnUnit(int unit);
// Primitives the draws inside the callable produced, counted by a GL query.
template <typename Draw>
GLuint primitivesDrawnBy(Draw draw) {
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    draw();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    GLuint count = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
    glDeleteQueries(1, &query);
    return count;
}
// A buffer's whole content, read back from the GPU.
std::vector<unsigned char> bufferContent(GLenum target, GLuint buffer);
template <typename T>
std::vector<T> bufferAs(GLenum target, GLuint buffer) {
    const std::vector<unsigned char> bytes = bufferContent(target, buffer);
    std::vector<T> values(bytes.size() / sizeof(T));
    if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}
// Level 0 of the 2D texture, read back tightly packed in the given pixel format.
std::vector<unsigned char> textureImage(GLuint texture, GLenum pixelFormat, int channels);
int textureLevelParameter(GLuint texture, int level, GLenum parameter);
int textureParameter(GLuint texture, GLenum parameter);

// A model imported from path, with what the import wrote to standard output.
struct Imported {
    Model model;
    std::string output;
};
Imported importModel(const std::string& path);

// An OBJ naming mtllib, with one object per material, each a triangle with
// texture coordinates and a normal.
std::string objWithMaterials(const std::string& mtllib, const std::vector<std::string>& materials);
