// Projection.cpp
#include "Projection.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Shell.h"

// Turns the camera's zoom, in degrees, and its view into matrices and uploads them by name; the
// window constants fix the aspect at compile time.
glm::mat4 sceneProjection(float zoomDegrees) {
    constexpr float aspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
    return glm::perspective(glm::radians(zoomDegrees), aspect, 0.1f, 100.0f);
}

void setCameraMatrices(const Shader& shader, const Camera& camera) {
    shader.setMat4("projection", sceneProjection(camera.zoom));
    shader.setMat4("view", camera.viewMatrix());
}
