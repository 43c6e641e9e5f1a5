// Projection.h
// The perspective both scenes draw with: the camera's zoom as the vertical
// field of view, the initial window's shape whatever size the window has,
// and the near and far planes at 0.1 and 100.
#pragma once

#include <glm/glm.hpp>

glm::mat4 sceneProjection(float zoomDegrees);
