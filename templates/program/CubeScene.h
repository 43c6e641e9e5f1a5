// CubeScene.h
// newprogram's scene: one cube turning in the light, seen through the fly
// camera. The cube is blue while C is held.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "Camera.h"
#include "Shader.h"
#include "Shell.h"

// In a namespace of the program's name: the tools link every program's scene.
namespace newprogram {

// The files the scene reads, relative to newprogram/, where the program runs.
constexpr const char* cubeVertexShaderPath = "shaders/cube.vs";
constexpr const char* cubeFragmentShaderPath = "shaders/cube.fs";

constexpr CameraSettings cubeCameraSettings{2.5f, false};  // 2.5 units per second, no roll

// At (0, 0, 3) looking along -z, at the cube.
inline Camera makeCubeCamera() {
    return Camera({0.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 0.0f}, -90.0f, 0.0f, cubeCameraSettings);
}

constexpr float turnSpeed = 45.0f;                   // degrees per second
constexpr glm::vec3 turnAxis{0.5f, 1.0f, 0.0f};       // tilted, so that three faces show
constexpr glm::vec3 lightPosition{1.2f, 1.0f, 2.0f};  // in front, up and to the right
constexpr glm::vec3 cubeColour{1.0f, 0.5f, 0.2f};  // orange
constexpr glm::vec3 heldColour{0.2f, 0.6f, 1.0f};  // blue, while C is held

struct CubeScene {
    std::optional<Shader> shader;
    unsigned int VAO = 0;
    unsigned int VBO = 0;
    float angle = 40.0f;      // degrees turned about turnAxis: from the start, three faces show
    bool cHeld = false;       // this frame
};

// Builds the shader and the cube's vertex buffer. Needs a current GL context.
void setUpCubeScene(CubeScene& scene);
// Sets the uniforms that stay for every frame: the light.
void setCubeLight(const CubeScene& scene);
// Turns the cube by frameDelta seconds' worth.
void turnCube(CubeScene& scene, float frameDelta);
// Reads the scene's own keys, after the shared ones: C.
void handleCubeKeys(CubeScene& scene, const KeyHeld& held);
// Sets the matrices and the colour, then draws the cube.
void drawCubeScene(const CubeScene& scene, const Camera& camera);
// Deletes the vertex array and buffer; the program ends with the context.
void cleanUpCubeScene(CubeScene& scene);

// The shell hooks of newprogram, as its entry and the tests run them.
SceneHooks cubeSceneHooks(CubeScene& scene, const Camera& camera);

}  // namespace newprogram
