// ModelFixtures.cpp
#include "ModelFixtures.h"

#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "Paths.h"

namespace {

// Locations 0 and 2 are where Mesh supplies position and texture coordinates. The position is used
// as the clip position unchanged, so vertices from -1 to 1 span the viewport and no matrix has to
// be set.
const char* samplerVertex = R"(#version 330 core
layout (location = 0) in vec3 aPos;
layout (location = 2) in vec2 aTexCoords;
out vec2 TexCoords;
void main() { TexCoords = aTexCoords; gl_Position = vec4(aPos, 1.0); }
)";
// Samples every sampler so that none is removed by the compiler.
const char* samplerFragment = R"(#version 330 core
in vec2 TexCoords;
out vec4 FragColor;
uniform sampler2D texture_diffuse1;
uniform sampler2D texture_diffuse2;
uniform sampler2D texture_specular1;
uniform sampler2D texture_specular2;
uniform sampler2D texture_normal1;
uniform sampler2D texture_height1;
uniform sampler2D custom_kind;
void main() {
    FragColor = texture(texture_diffuse1, TexCoords) + texture(texture_diffuse2, TexCoords)
              + texture(texture_specular1, TexCoords) + texture(texture_specular2, TexCoords)
              + texture(texture_normal1, TexCoords) + texture(texture_height1, TexCoords)
              + texture(custom_kind, TexCoords);
}
)";

}  // namespace

// The base's set-up runs first. `dir` must be set before write, writePng or samplerShader is
// called, as they build their paths on it.
void ModelFilesTest::SetUp() {
    GlContextTest::SetUp();
    dir = scratchDir("model");
}

// `name` may hold subdirectories, which are created; a file already there is overwritten.
std::string ModelFilesTest::write(const std::string& name, const std::string& content) const {
    const std::string path = dir + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps line ends as given, and the string is written at its full length, NUL
    // bytes included. The temporary stream closes at the end of the statement, so the file is
    // complete before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string ModelFilesTest::writePng(const std::string& name, int width, int height, int channels,
                                     const std::vector<unsigned char>& pixels) const {
    const std::string path = dir + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The last argument is the length of a row in bytes, so `pixels` must hold width * height *
    // channels bytes without padding. The writer returns 0 on failure, which fails the test but
    // still returns the path.
    EXPECT_NE(stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels), 0) << path;
    return path;
}

std::string ModelFilesTest::writeSolidPng(const std::string& name, unsigned char r, unsigned char g,
                                          unsigned char b) const {
    return writePng(name, 2, 2, 3, {r, g, b, r, g, b, r, g, b, r, g, b});
}

// The first call writes, compiles and checks the program; later calls reuse it. Each call leaves
// it in use with all samplers reset, so a value set by an earlier draw does not survive.
const Shader& ModelFilesTest::samplerShader() {
    if (shaders.empty()) {
        const std::string vertexPath = write("sampler.vs", samplerVertex);
        const std::string fragmentPath = write("sampler.fs", samplerFragment);
        shaders.emplace_back(vertexPath.c_str(), fragmentPath.c_str());
        shaders.back().use();
        for (const std::string& name : samplerNames) {
            // A location of -1 means the linked program has no such active uniform; setting it
            // would be ignored silently, and reading it back would tell nothing.
            EXPECT_NE(glGetUniformLocation(shaders.back().id, name.c_str()), -1) << name;
        }
    }
    // The program has to be in use before the reset, as GL sets uniforms on the current program.
    shaders.back().use();
    resetSamplers();
    return shaders.back();
}

// Needs an earlier call of samplerShader, whose program must still be in use.
void ModelFilesTest::resetSamplers() const {
    for (const std::string& name : samplerNames) shaders.back().setInt(name, untouchedSampler);
}

// Reads from the program by its id, so it need not be in use, but samplerShader must have built
// it.
int ModelFilesTest::samplerValue(const std::string& name) const {
    GLint value = -1;
    glGetUniformiv(shaders.back().id, glGetUniformLocation(shaders.back().id, name.c_str()), &value);
    return value;
}

// The 2D binding is kept per unit, so the unit is made active for the query and the previous one
// restored, which leaves a test's later check of the active unit valid.
GLuint textureOnUnit(int unit) {
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(GL_TEXTURE0 + unit);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glActiveTexture(active);
    return static_cast<GLuint>(bound);
}

// Leaves the buffer bound to `target`. For GL_ELEMENT_ARRAY_BUFFER that changes the bound vertex
// array, so callers bind the array that owns the buffer first.
std::vector<unsigned char> bufferContent(GLenum target, GLuint buffer) {
    glBindBuffer(target, buffer);
    GLint size = 0;
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &size);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (size > 0) glGetBufferSubData(target, 0, size, bytes.data());
    return bytes;
}

// `channels` must be the number of components in `pixelFormat`, as it alone sizes the result: a
// 2x2 image read as GL_RGB gives 12 bytes. The texture stays bound on the active unit.
std::vector<unsigned char> textureImage(GLuint texture, GLenum pixelFormat, int channels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    const int width = textureLevelParameter(texture, 0, GL_TEXTURE_WIDTH);
    const int height = textureLevelParameter(texture, 0, GL_TEXTURE_HEIGHT);
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * channels));
    // With GL's default alignment of 4, a row of two RGB pixels would be padded from 6 to 8 bytes,
    // shifting the second row and writing past the vector. The default is put back afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return pixels;
}

int textureLevelParameter(GLuint texture, int level, GLenum parameter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, parameter, &value);
    return value;
}

int textureParameter(GLuint texture, GLenum parameter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
    return value;
}

// Leaves the framebuffer bound and the viewport at its size, so draws that follow land in it. The
// texture gets storage but no content, so its pixels are undefined until a clear or a draw.
OffscreenTarget::OffscreenTarget(int size) {
    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glViewport(0, 0, size, size);
}

// Returns to the default framebuffer; the viewport stays as the constructor set it.
OffscreenTarget::~OffscreenTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colour);
}

// Reads from whichever framebuffer is bound, so this target must still be the bound one; y counts
// from the bottom row.
std::vector<int> OffscreenTarget::pixel(int x, int y) const {
    unsigned char rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

Imported importModel(const std::string& path) {
    testing::internal::CaptureStdout();
    Model model(path);
    // Braces evaluate left to right: the model is copied first, then the capture ends, so the
    // output covers the whole import. GoogleTest allows one capture of stdout at a time, so a
    // caller must not have its own open.
    return {model, testing::internal::GetCapturedStdout()};
}

// Each material gets a part with one triangle over the same three vertices: {"a"} gives "o part0",
// "usemtl a" and one face. With no materials the file has no face at all.
std::string objWithMaterials(const std::string& mtllib, const std::vector<std::string>& materials) {
    std::string obj = "mtllib " + mtllib + "\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nvn 0 0 1\n";
    for (size_t i = 0; i < materials.size(); ++i) {
        obj += "o part" + std::to_string(i) + "\nusemtl " + materials[i] + "\nf 1/1/1 2/2/1 3/3/1\n";
    }
    return obj;
}
