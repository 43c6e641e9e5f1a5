// CatPose.cpp
#include "CatPose.h"

#include <cmath>

namespace {

// The sine is taken in double precision of the float phase, then narrowed.
float sineOf(float phase) { return static_cast<float>(std::sin(static_cast<double>(phase))); }

// Recomputes the world angle of `moved` and of every joint below it; the table
// order puts parents first, so one pass from `moved` onwards reaches them all.
void recomputeSubtree(CatPoseControl& control, CatJoint moved) {
    std::array<bool, catJointCount> inSubtree{};
    JointAngles& world = control.pose.worldAngles;
    for (std::size_t k = jointIndex(moved); k < catJointCount; ++k) {
        const auto& parent = catJoints[k].parent;
        inSubtree[k] = k == jointIndex(moved) || (parent && inSubtree[jointIndex(*parent)]);
        if (!inSubtree[k]) continue;
        world[k] = parent ? control.localAngles[k] + world[jointIndex(*parent)] : control.localAngles[k];
    }
}

}  // namespace

void advanceJoint(CatPoseControl& control, CatJoint joint, float frameDelta) {
    const std::size_t j = jointIndex(joint);
    control.jointPhases[j] += frameDelta;
    control.localAngles[j] = sineOf(control.jointPhases[j]) * catJoints[j].amplitude;
    recomputeSubtree(control, joint);
}

void handlePoseKeys(CatPoseControl& control, const KeyHeld& held, float frameDelta) {
    // The gait flag is read before G and H change it: a switch reaches the joints next frame.
    for (std::size_t j = 0; j < catJointCount; ++j) {
        const bool keyHeld = held(catJoints[j].key);
        if (keyHeld || (control.gaitActive && catJoints[j].gaitDriven)) {
            advanceJoint(control, static_cast<CatJoint>(j), frameDelta);
        }
    }
    if (held(GLFW_KEY_G)) control.gaitActive = true;
    if (held(GLFW_KEY_H)) control.gaitActive = false;
}

void walkStep(CatPoseControl& control) {
    if (!control.gaitActive) return;
    glm::vec3& body = control.pose.bodyPosition;
    body.x += walkStepLength;
    // Float sum and product, double difference, float result: the body bobs
    // between -0.5 and 0.5 with the front body's phase.
    const float lifted = (sineOf(control.jointPhases[jointIndex(CatJoint::FrontBody)]) + 1.0f) * 0.5f;
    body.y = static_cast<float>(static_cast<double>(lifted) - 0.5);
}
