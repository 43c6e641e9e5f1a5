// CatPlacementTest.cpp
// Where the joints and parts land for given poses, as plain arithmetic.
#include <gtest/gtest.h>

#include <cmath>

#include "CatPlacement.h"

namespace {

using J = CatJoint;

// Turns a joint into its index in the position and angle arrays, which share one order.
std::size_t at(J joint) { return jointIndex(joint); }

// The w of 1 makes the matrix's translation apply, so the result is a position and not just a
// turned direction.
glm::vec3 place(const glm::mat4& model, const glm::vec3& point) { return glm::vec3(model * glm::vec4(point, 1.0f)); }

// Compares each component on its own, so a failure names the axis that is off.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One row of the rest table below. The quarter-turn and thigh tests look rows up by joint index,
// so the rows must stay in the order of the joint enumeration.
struct JointAt {
    J joint;
    glm::vec3 position;
};

// Every joint at rest, the right-hand side on +z.
constexpr JointAt restPositions[] = {
    //  joint                position x, y, z
    {J::FrontBody,       { 0.0f,    0.0f,   0.0f}},
    {J::Head,            { 0.7f,    0.4f,   0.0f}},
    {J::FrontRightThigh, { 0.6f,   -0.46f,  0.28f}},
    {J::FrontRightCalf,  { 0.58f,  -0.88f,  0.28f}},
    {J::FrontLeftThigh,  { 0.6f,   -0.46f, -0.28f}},
    {J::FrontLeftCalf,   { 0.58f,  -0.88f, -0.28f}},
    {J::RearBody,        { 0.0f,    0.0f,   0.0f}},
    {J::TailBase,        {-1.235f,  0.28f,  0.0f}},
    {J::TailTip,         {-1.98f,   0.09f,  0.0f}},
    {J::RearRightThigh,  {-1.105f, -0.45f,  0.28f}},
    {J::RearRightCalf,   {-1.155f, -0.85f,  0.28f}},
    {J::RearLeftThigh,   {-1.105f, -0.45f, -0.28f}},
    {J::RearLeftCalf,    {-1.155f, -0.85f, -0.28f}},
};

}  // namespace

TEST(CatPlacement, RestPoseJointsAndUnturnedParts) {
    const CatPose rest;
    const JointPositions joints = jointPositions(rest);
    for (const JointAt& expected : restPositions) {
        SCOPED_TRACE(at(expected.joint));
        expectNear(joints[at(expected.joint)], expected.position);
        // With an angle of 0 the matrix only translates, so the point (1, 2, 3) must land at the
        // joint plus (1, 2, 3). Three different coordinates would expose swapped axes.
        const glm::mat4 model = partModelMatrix(joints[at(expected.joint)], 0.0f);
        expectNear(place(model, {1.0f, 2.0f, 3.0f}), expected.position + glm::vec3(1.0f, 2.0f, 3.0f));
    }
}

TEST(CatPlacement, FrontBodyAtAQuarterTurnCarriesOnlyTheFrontJoints) {
    CatPose pose;
    pose.bodyPosition = {2.0f, -0.25f, 1.0f};
    // A quarter turn maps (x, y) to (-y, x) and leaves z alone. The head's offset (0.7, 0.4)
    // becomes (-0.4, 0.7), and the right thigh's (0.6, -0.46) becomes (0.46, 0.6).
    pose.worldAngles[at(J::FrontBody)] = 90.0f;
    const JointPositions joints = jointPositions(pose);

    expectNear(joints[at(J::Head)], pose.bodyPosition + glm::vec3(-0.4f, 0.7f, 0.0f));
    expectNear(joints[at(J::FrontRightThigh)], pose.bodyPosition + glm::vec3(0.46f, 0.6f, 0.28f));
    expectNear(joints[at(J::FrontLeftThigh)], pose.bodyPosition + glm::vec3(0.46f, 0.6f, -0.28f));
    // From RearBody to the end of the enumeration come the rear joints. They are shifted by the
    // body position but not turned, because the front body's angle does not reach them.
    for (std::size_t k = at(J::RearBody); k < catJointCount; ++k) {
        expectNear(joints[k], pose.bodyPosition + restPositions[k].position);
    }
    // The front body turns counter-clockwise seen from +z; its head is drawn unturned.
    expectNear(place(partModelMatrix(joints[at(J::FrontBody)], 90.0f), {1.0f, 0.0f, 0.0f}),
               pose.bodyPosition + glm::vec3(0.0f, 1.0f, 0.0f));
    // The head's joint was carried round by the front body, yet its part is drawn with the angle
    // passed here, 0. Position and drawing angle are independent inputs.
    expectNear(place(partModelMatrix(joints[at(J::Head)], 0.0f), {1.0f, 0.0f, 0.0f}),
               joints[at(J::Head)] + glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST(CatPlacement, ThighAngleMovesItsCalfJointOnACircleAndTheCalfAngleMovesNoJoint) {
    // From the rest table: 0.58 - 0.6 = -0.02 in x and -0.88 + 0.46 = -0.42 in y, so the radius is
    // about 0.4205.
    const float radius = std::hypot(0.02f, 0.42f);  // the calf's offset from its thigh
    for (float angle : {-60.0f, -15.0f, 30.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(angle);
        CatPose pose;
        pose.worldAngles[at(J::FrontRightThigh)] = angle;
        // The calf has an angle of its own in every case. If that angle moved the calf's joint,
        // the position expected below would not match.
        pose.worldAngles[at(J::FrontRightCalf)] = 45.0f;
        const JointPositions joints = jointPositions(pose);
        const glm::vec3 thigh = joints[at(J::FrontRightThigh)];
        const glm::vec3 calf = joints[at(J::FrontRightCalf)];
        expectNear(thigh, restPositions[at(J::FrontRightThigh)].position);
        EXPECT_NEAR(glm::length(calf - thigh), radius, 1e-5f);
        // The turn is about the z axis, so the calf stays in its thigh's plane.
        EXPECT_FLOAT_EQ(calf.z, thigh.z);
        // The offset (-0.02, -0.42) turned by the thigh's angle.
        const float theta = glm::radians(angle);
        // At 90 degrees the offset becomes (0.42, -0.02), which puts the calf at (1.02, -0.48)
        // from a thigh at (0.6, -0.46).
        expectNear(calf - thigh, {-0.02f * std::cos(theta) + 0.42f * std::sin(theta),
                                  -0.02f * std::sin(theta) - 0.42f * std::cos(theta), 0.0f});
        // The left thigh's angle is still 0, so the left calf must not react to the right leg.
        expectNear(joints[at(J::FrontLeftCalf)], restPositions[at(J::FrontLeftCalf)].position);
    }
}

TEST(CatPlacement, MovingTheBodyMovesEveryJointAlike) {
    CatPose pose;
    // Bent rear joints make the check cover turned offsets as well as the rest pose.
    pose.worldAngles[at(J::RearBody)] = 10.0f;
    pose.worldAngles[at(J::TailBase)] = 25.0f;
    const JointPositions before = jointPositions(pose);
    pose.bodyPosition = {1.5f, 0.3f, 0.0f};
    const JointPositions after = jointPositions(pose);
    // The body position must enter as a plain sum: the difference is the same for every joint,
    // whatever the angles.
    for (std::size_t k = 0; k < catJointCount; ++k) expectNear(after[k] - before[k], pose.bodyPosition);
}

TEST(CatPlacement, GrassIsStretchedAlongXAboutItsOriginThenLowered) {
    const glm::mat4 grass = grassModelMatrix();
    expectNear(place(grass, {0.0f, 0.0f, 0.0f}), {0.0f, -2.5f, 0.0f});
    // For the point (1, 1, 1), x is tripled to 3, y drops by 2.5 to -1.5 and z is unchanged.
    expectNear(place(grass, {1.0f, 1.0f, 1.0f}), {3.0f, -1.5f, 1.0f});
}
