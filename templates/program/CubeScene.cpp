// CubeScene.cpp
#include "CubeScene.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Projection.h"
#include "VertexLayout.h"

namespace newprogram {

namespace {

// Six faces of two triangles each: position, then the face's outward normal.
constexpr float vertices[] = {
    -0.5f, -0.5f, -0.5f,  0.0f,  0.0f, -1.0f,   0.5f,  0.5f, -0.5f,  0.0f,  0.0f, -1.0f,
     0.5f, -0.5f, -0.5f,  0.0f,  0.0f, -1.0f,   0.5f,  0.5f, -0.5f,  0.0f,  0.0f, -1.0f,
    -0.5f, -0.5f, -0.5f,  0.0f,  0.0f, -1.0f,  -0.5f,  0.5f, -0.5f,  0.0f,  0.0f, -1.0f,

    -0.5f, -0.5f,  0.5f,  0.0f,  0.0f,  1.0f,   0.5f, -0.5f,  0.5f,  0.0f,  0.0f,  1.0f,
     0.5f,  0.5f,  0.5f,  0.0f,  0.0f,  1.0f,   0.5f,  0.5f,  0.5f,  0.0f,  0.0f,  1.0f,
    -0.5f,  0.5f,  0.5f,  0.0f,  0.0f,  1.0f,  -0.5f, -0.5f,  0.5f,  0.0f,  0.0f,  1.0f,

    -0.5f,  0.5f,  0.5f, -1.0f,  0.0f,  0.0f,  -0.5f,  0.5f, -0.5f, -1.0f,  0.0f,  0.0f,
    -0.5f, -0.5f, -0.5f, -1.0f,  0.0f,  0.0f,  -0.5f, -0.5f, -0.5f, -1.0f,  0.0f,  0.0f,
    -0.5f, -0.5f,  0.5f, -1.0f,  0.0f,  0.0f,  -0.5f,  0.5f,  0.5f, -1.0f,  0.0f,  0.0f,

     0.5f,  0.5f,  0.5f,  1.0f,  0.0f,  0.0f,   0.5f, -0.5f, -0.5f,  1.0f,  0.0f,  0.0f,
     0.5f,  0.5f, -0.5f,  1.0f,  0.0f,  0.0f,   0.5f, -0.5f, -0.5f,  1.0f,  0.0f,  0.0f,
     0.5f,  0.5f,  0.5f,  1.0f,  0.0f,  0.0f,   0.5f, -0.5f,  0.5f,  1.0f,  0.0f,  0.0f,

    -0.5f, -0.5f, -0.5f,  0.0f, -1.0f,  0.0f,   0.5f, -0.5f, -0.5f,  0.0f, -1.0f,  0.0f,
     0.5f, -0.5f,  0.5f,  0.0f, -1.0f,  0.0f,   0.5f, -0.5f,  0.5f,  0.0f, -1.0f,  0.0f,
    -0.5f, -0.5f,  0.5f,  0.0f, -1.0f,  0.0f,  -0.5f, -0.5f, -0.5f,  0.0f, -1.0f,  0.0f,

    -0.5f,  0.5f, -0.5f,  0.0f,  1.0f,  0.0f,   0.5f,  0.5f,  0.5f,  0.0f,  1.0f,  0.0f,
     0.5f,  0.5f, -0.5f,  0.0f,  1.0f,  0.0f,   0.5f,  0.5f,  0.5f,  0.0f,  1.0f,  0.0f,
    -0.5f,  0.5f, -0.5f,  0.0f,  1.0f,  0.0f,  -0.5f,  0.5f,  0.5f,  0.0f,  1.0f,  0.0f,
};

// How shaders/cube.vs reads each vertex: aPos at location 0, aNormal at 1.
const VertexLayout vertexLayout{6 * sizeof(float),
                                {
                                    // location  floats  offset
                                    {0, 3, 0},
                                    {1, 3, 3 * sizeof(float)},
                                }};

}  // namespace

// Has to run before setCubeLight and drawCubeScene, which dereference scene.shader: the optional
// is empty until the emplace here.
void setUpCubeScene(CubeScene& scene) {
    scene.shader.emplace(cubeVertexShaderPath, cubeFragmentShaderPath);

    // The cube's vertices into a buffer on the GPU, and a vertex array that
    // records how the vertex shader reads them.
    glGenVertexArrays(1, &scene.VAO);
    glGenBuffers(1, &scene.VBO);
    // The vertex array is bound before the layout is set up, because attribute settings are
    // recorded in the vertex array bound at that moment, together with the buffer then bound to
    // GL_ARRAY_BUFFER.
    glBindVertexArray(scene.VAO);
    glBindBuffer(GL_ARRAY_BUFFER, scene.VBO);
    glBufferData(GL_ARRAY_BUFFER, sizeof(vertices), vertices, GL_STATIC_DRAW);
    setUpVertexLayout(vertexLayout);

    setCubeLight(scene);
}

// Uniform values stay with their program between frames, so this runs once for each build of the
// program and not in every draw.
void setCubeLight(const CubeScene& scene) {
    scene.shader->use();
    scene.shader->setVec3("lightColor", 1.0f, 1.0f, 1.0f);
    scene.shader->setVec3("lightPos", lightPosition);
}

void turnCube(CubeScene& scene, float frameDelta) {
    // Scaling by the frame's time keeps the speed the same at any frame rate: a frame of 0.02
    // seconds adds 45 * 0.02 = 0.9 degrees.
    scene.angle += turnSpeed * frameDelta;
}

void handleCubeKeys(CubeScene& scene, const KeyHeld& held) {
    // Overwritten at each call, not toggled, so the first call after C is let go brings the orange
    // back.
    scene.cHeld = held(GLFW_KEY_C);
}

void drawCubeScene(const CubeScene& scene, const Camera& camera) {
    const Shader& shader = *scene.shader;
    shader.use();
    setCameraMatrices(shader, camera);
    // The angle is kept in degrees and converted here, as glm takes radians: the starting 40
    // degrees are about 0.698. turnAxis has a length of about 1.118 and is scaled to 1 for the
    // rotation.
    shader.setMat4("model", glm::rotate(glm::mat4(1.0f), glm::radians(scene.angle), glm::normalize(turnAxis)));
    shader.setVec3("objectColor", scene.cHeld ? heldColour : cubeColour);

    glBindVertexArray(scene.VAO);
    // Six faces of two triangles with three corners each make 36 vertices, drawn without an index
    // buffer; the count has to change with the vertices table.
    glDrawArrays(GL_TRIANGLES, 0, 36);
}

// Needs the GL context still current. Names that are still 0 are ignored by the delete calls.
void cleanUpCubeScene(CubeScene& scene) {
    glDeleteVertexArrays(1, &scene.VAO);
    glDeleteBuffers(1, &scene.VBO);
}

// The hooks hold scene and camera by reference, so both must outlive the returned SceneHooks and
// stay at the same address.
SceneHooks cubeSceneHooks(CubeScene& scene, const Camera& camera) {
    SceneHooks hooks;
    hooks.setUp = [&scene] { setUpCubeScene(scene); };
    hooks.handleKeys = [&scene](const KeyHeld& held, float) { handleCubeKeys(scene, held); };
    hooks.update = [&scene](float frameDelta) { turnCube(scene, frameDelta); };
    hooks.draw = [&scene, &camera] { drawCubeScene(scene, camera); };
    hooks.cleanUp = [&scene] { cleanUpCubeScene(scene); };
    // Saved shader files are built again while the program runs; the light
    // is then set again on the new program.
    hooks.shaders = [&scene] {
        // The optional is dereferenced when the hook is called, not when it is made, so setUp has
        // to come first. The pointer leads to the Shader inside the scene, not to a copy.
        return std::vector<ShaderSource>{{&*scene.shader, cubeVertexShaderPath, cubeFragmentShaderPath}};
    };
    hooks.shadersRebuilt = [&scene] { setCubeLight(scene); };
    return hooks;
}

}  // namespace newprogram
