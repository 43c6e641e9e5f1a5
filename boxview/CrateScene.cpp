// CrateScene.cpp
#include "CrateScene.h"

#include <glad/gl.h>
#include <stb_image.h>

#include <glm/gtc/matrix_transform.hpp>
#include <iterator>

#include "ImageFile.h"
#include "Projection.h"
#include "StandardOutput.h"
#include "TextureLoader.h"
#include "VertexLayout.h"

namespace {

// One unit cube, six faces of two triangles each.
constexpr float vertices[] = {
    // position x, y, z      texture u, v
    -0.5f, -0.5f, -0.5f,  0.0f, 0.0f,  // face z = -0.5
     0.5f, -0.5f, -0.5f,  1.0f, 0.0f,
     0.5f,  0.5f, -0.5f,  1.0f, 1.0f,
     0.5f,  0.5f, -0.5f,  1.0f, 1.0f,
    -0.5f,  0.5f, -0.5f,  0.0f, 1.0f,
    -0.5f, -0.5f, -0.5f,  0.0f, 0.0f,

    -0.5f, -0.5f,  0.5f,  0.0f, 0.0f,  // face z = +0.5
     0.5f, -0.5f,  0.5f,  1.0f, 0.0f,
     0.5f,  0.5f,  0.5f,  1.0f, 1.0f,
     0.5f,  0.5f,  0.5f,  1.0f, 1.0f,
    -0.5f,  0.5f,  0.5f,  0.0f, 1.0f,
    -0.5f, -0.5f,  0.5f,  0.0f, 0.0f,

    -0.5f,  0.5f,  0.5f,  1.0f, 0.0f,  // face x = -0.5
    -0.5f,  0.5f, -0.5f,  1.0f, 1.0f,
    -0.5f, -0.5f, -0.5f,  0.0f, 1.0f,
    -0.5f, -0.5f, -0.5f,  0.0f, 1.0f,
    -0.5f, -0.5f,  0.5f,  0.0f, 0.0f,
    -0.5f,  0.5f,  0.5f,  1.0f, 0.0f,

     0.5f,  0.5f,  0.5f,  1.0f, 0.0f,  // face x = +0.5
     0.5f,  0.5f, -0.5f,  1.0f, 1.0f,
     0.5f, -0.5f, -0.5f,  0.0f, 1.0f,
     0.5f, -0.5f, -0.5f,  0.0f, 1.0f,
     0.5f, -0.5f,  0.5f,  0.0f, 0.0f,
     0.5f,  0.5f,  0.5f,  1.0f, 0.0f,

    -0.5f, -0.5f, -0.5f,  0.0f, 1.0f,  // face y = -0.5
     0.5f, -0.5f, -0.5f,  1.0f, 1.0f,
     0.5f, -0.5f,  0.5f,  1.0f, 0.0f,
     0.5f, -0.5f,  0.5f,  1.0f, 0.0f,
    -0.5f, -0.5f,  0.5f,  0.0f, 0.0f,
    -0.5f, -0.5f, -0.5f,  0.0f, 1.0f,

    -0.5f,  0.5f, -0.5f,  0.0f, 1.0f,  // face y = +0.5
     0.5f,  0.5f, -0.5f,  1.0f, 1.0f,
     0.5f,  0.5f,  0.5f,  1.0f, 0.0f,
     0.5f,  0.5f,  0.5f,  1.0f, 0.0f,
    -0.5f,  0.5f,  0.5f,  0.0f, 0.0f,
    -0.5f,  0.5f, -0.5f,  0.0f, 1.0f,
};
static_assert(sizeof(vertices) == 720, "36 vertices of 5 floats");

// How the vertex shader reads a row of vertices: position at location 0,
// texture coordinate at location 1.
const VertexLayout vertexLayout{5 * sizeof(float),
                                {
                                    // location  floats  offset
                                    {0, 3, 0},
                                    {1, 2, 3 * sizeof(float)},
                                }};

// Where each cube's centre is placed; cube i is tilted by 20 * i degrees.
constexpr glm::vec3 cubePositions[] = {
    { 0.0f,  0.0f,   0.0f},
    { 2.0f,  5.0f, -15.0f},
    {-1.5f, -2.2f,  -2.5f},
    {-3.8f, -2.0f, -12.3f},
    { 2.4f, -0.4f,  -3.5f},
    {-1.7f,  3.0f,  -7.5f},
    { 1.3f, -2.0f,  -2.5f},
    { 1.5f,  2.0f,  -2.5f},
    { 1.5f,  0.2f,  -1.5f},
    {-1.3f,  1.0f,  -1.5f},
};
constexpr glm::vec3 tiltAxis{1.0f, 0.3f, 0.5f};

}  // namespace

// Both images go into RGB textures: the face's RGBA pixels lose their alpha.
constexpr TextureFormat crateFormats[] = {
    // channels  internal  pixels   swizzle
    {3, GL_RGB, GL_RGB, nullptr},
    {4, GL_RGB, GL_RGBA, nullptr},
};
// Repeating and linear, set before the image: the mipmaps are made but not sampled.
constexpr TextureRules crateTextureRules{crateFormats, std::size(crateFormats), GL_LINEAR, true};

// Set-up of one texture: a texture object, how it is sampled, then its image.
unsigned int loadCrateTexture(const char* fileName, unsigned int pixelFormat) {
    // Ask the decoder for exactly the channels the upload reads, whatever the file holds.
    const int channels = pixelFormat == GL_RGBA ? 4 : 3;
    const MadeTexture texture = makeTexture(decodeImage(fileName, channels), crateTextureRules);
    if (!texture.loaded) printLine({"Failed to load texture"});
    return texture.name;
}

// Set-up, once before the first frame.
void setUpCrateScene(CrateScene& scene) {
    scene.ourShader.emplace(crateVertexShaderPath, crateFragmentShaderPath);

    // The cube's vertices into a buffer on the GPU, and a vertex array that
    // records how the vertex shader reads them.
    glGenVertexArrays(1, &scene.VAO);
    glGenBuffers(1, &scene.VBO);
    glBindVertexArray(scene.VAO);
    glBindBuffer(GL_ARRAY_BUFFER, scene.VBO);
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
    setUpVertexLayout(vertexLayout);

    // Texture coordinate (0, 0) addresses each image's bottom-left corner.
    stbi_set_flip_vertically_on_load(true);
    scene.texture1 = loadCrateTexture(crateImageFile, GL_RGB);
    scene.texture2 = loadCrateTexture(faceImageFile, GL_RGBA);

    setCrateSamplerUnits(scene);
}

void setCrateSamplerUnits(const CrateScene& scene) {
    // Which texture unit each sampler of the fragment shader reads.
    scene.ourShader->use();
    scene.ourShader->setInt("texture1", 0);
    scene.ourShader->setInt("texture2", 1);
}

// Draw, every frame after the clear.
void drawCrateScene(const CrateScene& scene, const Camera& camera) {
    // Both images on the units the samplers read.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.texture1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, scene.texture2);

    // The matrices every cube shares this frame: the camera's.
    const Shader& ourShader = *scene.ourShader;
    ourShader.use();
    setCameraMatrices(ourShader, camera);

    // The one cube drawn ten times, each with its own model matrix.
    glBindVertexArray(scene.VAO);
    for (unsigned int i = 0; i < 10; i++) {
        glm::mat4 model = glm::mat4(1.0f);
        model = glm::translate(model, cubePositions[i]);
        const float angle = 20.0f * static_cast<float>(i);
        model = glm::rotate(model, glm::radians(angle), tiltAxis);
        ourShader.setMat4("model", model);
        glDrawArrays(GL_TRIANGLES, 0, 36);
    }
}

// Clean-up, after the last frame.
void cleanUpCrateScene(CrateScene& scene) {
    glDeleteVertexArrays(1, &scene.VAO);
    glDeleteBuffers(1, &scene.VBO);
}

SceneHooks crateSceneHooks(CrateScene& crates, const Camera& camera) {
    SceneHooks hooks;
    hooks.setUp = [&crates] { setUpCrateScene(crates); };
    hooks.draw = [&crates, &camera] { drawCrateScene(crates, camera); };
    hooks.cleanUp = [&crates] { cleanUpCrateScene(crates); };
    hooks.shaders = [&crates] {
        return std::vector<ShaderSource>{{&*crates.ourShader, crateVertexShaderPath, crateFragmentShaderPath}};
    };
    hooks.shadersRebuilt = [&crates] { setCrateSamplerUnits(crates); };
    return hooks;
}
