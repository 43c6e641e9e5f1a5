// CatPlacement.cpp
#include "CatPlacement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr glm::vec3 turningAxis{0.0f, 0.0f, 1.0f};

glm::mat4 turnAboutZ(float degrees) { return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), turningAxis); }

}  // namespace

JointPositions jointPositions(const CatPose& pose) {
    JointPositions positions{};
    // Parents precede their children in the table, so positions[p] is already final when a child
    // reads it.
    for (std::size_t k = 0; k < catJointCount; ++k) {
        const auto& parent = catJoints[k].parent;
        if (!parent) {
            positions[k] = pose.bodyPosition;
            continue;
        }
        const std::size_t p = jointIndex(*parent);
        // The parent's world angle already includes its ancestors' turns. With the front body at
        // 90 degrees, the head's offset (0.7, 0.4, 0) would become (-0.4, 0.7, 0).
        const glm::vec4 turned = turnAboutZ(pose.worldAngles[p]) * glm::vec4(catJoints[k].jointOffset, 1.0f);
        positions[k] = positions[p] + glm::vec3(turned);
    }
    return positions;
}

glm::mat4 partModelMatrix(const glm::vec3& joint, float worldAngle) {
    glm::mat4 model = glm::translate(glm::mat4(1.0f), joint);
    // The rotation multiplies on the right, so vertices turn about the part's own origin before
    // they move to the joint.
    return glm::rotate(model, glm::radians(worldAngle), turningAxis);
}

glm::mat4 grassModelMatrix() {
    glm::mat4 model = glm::translate(glm::mat4(1.0f), grassOffset);
    return glm::scale(model, grassStretch);
}
