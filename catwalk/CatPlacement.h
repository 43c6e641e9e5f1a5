// CatPlacement.h
// Where the scene puts each part: every joint hangs at its offset from its
// parent's joint, turned by the parent's world angle; every part is turned
// about its own origin and that origin placed at its joint.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "CatPose.h"

using JointPositions = std::array<glm::vec3, catJointCount>;  // indexed by jointIndex

// The two body halves sit at the body point; the others follow their ancestors' angles only.
JointPositions jointPositions(const CatPose& pose);

// T(joint) x Rz(worldAngle), the angle in degrees about +z.
glm::mat4 partModelMatrix(const glm::vec3& joint, float worldAngle);

// The grass: stretched along x about its own origin, then lowered.
constexpr glm::vec3 grassStretch{3.0f, 1.0f, 1.0f};
constexpr glm::vec3 grassOffset{0.0f, -2.5f, 0.0f};

// T(grassOffset) x S(grassStretch).
glm::mat4 grassModelMatrix();
