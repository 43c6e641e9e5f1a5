// CatPose.h
// The cat's pose and the control that changes it: joints swinging along a sine
// while their keys are held, and the automatic gait that swings all but the
// head and walks the body along +x.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "CatJoints.h"
#include "Input.h"

using JointAngles = std::array<float, catJointCount>;  // degrees, indexed by jointIndex

// What the scene draws: the body point and each part's turn about z in world
// terms (its own local angle plus all its ancestors').
struct CatPose {
    glm::vec3 bodyPosition{0.0f, 0.0f, 0.0f};
    JointAngles worldAngles{};
};

// The whole pose-control state. The scene only reads `pose`; the functions
// below are its only writers.
struct CatPoseControl {
    CatPose pose;
    JointAngles localAngles{};                          // turn relative to the parent part
    std::array<float, catJointCount> jointPhases{};     // seconds of advance so far
    bool gaitActive = false;
};

constexpr float walkStepLength = 0.015f;  // per frame, not per second

// One step of one joint: its phase grows by frameDelta, its local angle follows
// amplitude * sin(phase), and its world angle and its subtree's are recomputed.
void advanceJoint(CatPoseControl& control, CatJoint joint, float frameDelta);

// The thirteen joint keys in CatJoint order, then G (gait on), then H (gait off).
void handlePoseKeys(CatPoseControl& control, const KeyHeld& held, float frameDelta);

// While the gait is on: one step along +x and the bob of the body's height.
void walkStep(CatPoseControl& control);
