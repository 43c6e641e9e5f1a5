// Projection.cpp
#include "Projection.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Shell.h"

glm::mat4 sceneProjection(float zoomDegrees) {
    constexpr float aspect = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
    return glm::perspective(glm::radians(zoomDegrees), aspect, 0.1f, 100.0f);
}
