// Projection.h
// The perspective both scenes draw with: the camera's zoom as the vertical
// field of view, the initial window's shape whatever size the window has,
// and the near and far planes at 0.1 and 100; and the one way a scene hands
// the camera's matrices to a program.
#pragma once

#include <glm/glm.hpp>

#include "Camera.h"
#include "Shader.h"

glm::mat4 sceneProjection(float zoomDegrees);

// Sets "projection" from the camera's zoom, then "view" from the camera, on
// shader, which must be the current program.
void setCameraMatrices(const Shader& shader, const Camera& camera);
