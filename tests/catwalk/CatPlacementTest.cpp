// CatPlacementTest.cpp
// What the placement must satisfy for any pose, with the numbers read from the
// joint table: every joint hangs at its offset from its parent's joint, turned
// by the parent's angle; a joint's own angle moves only what hangs below it;
// the left side mirrors the right; each part turns about its own joint.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "CatPlacement.h"

namespace {

using J = CatJoint;

// Index of a joint in the table, the positions and the angles, which are all read with the same
// index here.
std::size_t at(J joint) { return jointIndex(joint); }

glm::vec3 place(const glm::mat4& model, const glm::vec3& point) { return glm::vec3(model * glm::vec4(point, 1.0f)); }

// The default tolerance suits small coordinates; tests with random poses pass a wider one, because
// rounding grows with the coordinates and along the chain of joints.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An offset turned counter-clockwise seen from +z, written out.
glm::vec3 turned(const glm::vec3& offset, float degrees) {
    // Kept apart from the matrix code so that the expected values do not come from the functions
    // under test. At 90 degrees, (0.7, 0.4) becomes (-0.4, 0.7).
    const float c = std::cos(glm::radians(degrees));
    const float s = std::sin(glm::radians(degrees));
    return {offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z};
}

// Follows the parent links upwards from k until the ancestor turns up or a joint without a parent
// ends the walk. The walk starts at k's parent, so a joint does not count as hanging below itself.
bool hangsBelow(std::size_t k, std::size_t ancestor) {
    for (auto parent = catJoints[k].parent; parent; parent = catJoints[jointIndex(*parent)].parent) {
        if (jointIndex(*parent) == ancestor) return true;
    }
    return false;
}

// Draws a body position within 3 units on each axis and an independent world angle for every
// joint. The braces evaluate the coordinate draws from left to right, so a given generator state
// yields the same pose each time.
CatPose randomPose(std::mt19937& random) {
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    CatPose pose;
    pose.bodyPosition = {coordinate(random), coordinate(random), coordinate(random)};
    for (float& a : pose.worldAngles) a = angle(random);
    return pose;
}

// The right-hand part of each pair, and its left-hand mirror.
constexpr std::pair<J, J> mirroredParts[] = {
    {J::FrontRightThigh, J::FrontLeftThigh},
    {J::FrontRightCalf, J::FrontLeftCalf},
    {J::RearRightThigh, J::RearLeftThigh},
    {J::RearRightCalf, J::RearLeftCalf},
};

}  // namespace

TEST(CatPlacement, EveryJointSitsAtItsParentsJointPlusItsOffsetTurnedByTheParent) {
    CatPose quarterTurn;
    quarterTurn.bodyPosition = {2.0f, -0.25f, 1.0f};
    quarterTurn.worldAngles[at(J::FrontBody)] = 90.0f;
    std::mt19937 random(11);
    // The rest pose and a quarter turn are always included, ahead of the twenty random ones. The
    // fixed seed makes a failure repeatable.
    std::vector<CatPose> poses{CatPose{}, quarterTurn};
    for (int i = 0; i < 20; ++i) poses.push_back(randomPose(random));

    for (const CatPose& pose : poses) {
        const JointPositions joints = jointPositions(pose);
        for (std::size_t k = 0; k < catJointCount; ++k) {
            SCOPED_TRACE(k);
            const auto& parent = catJoints[k].parent;
            // Each joint is measured from its parent's computed position, so one step is checked
            // at a time. Since a joint without a parent must sit at the body position, the steps
            // together cover the whole chain.
            const glm::vec3 expected =
                parent ? joints[jointIndex(*parent)] +
                             turned(catJoints[k].jointOffset, pose.worldAngles[jointIndex(*parent)])
                       : pose.bodyPosition;
            expectNear(joints[k], expected, 1e-4f);
        }
    }
}

TEST(CatPlacement, AJointsAngleMovesOnlyWhatHangsBelowIt) {
    std::mt19937 random(5);
    const CatPose pose = randomPose(random);
    const JointPositions before = jointPositions(pose);
    for (std::size_t turning = 0; turning < catJointCount; ++turning) {
        SCOPED_TRACE(turning);
        CatPose turnedPose = pose;
        // Only this one world angle changes. The angles of the joints below it keep their values
        // here, because the pose stores world angles and placement does not add them up.
        turnedPose.worldAngles[turning] += 40.0f;
        const JointPositions after = jointPositions(turnedPose);
        for (std::size_t k = 0; k < catJointCount; ++k) {
            SCOPED_TRACE(k);
            if (!hangsBelow(k, turning)) {
                // Exact equality is meant: none of the inputs to this position changed. The
                // turning joint itself takes this branch too.
                EXPECT_EQ(after[k], before[k]);
                continue;
            }
            // Safe to dereference, since hangsBelow returned true only after finding a parent.
            const std::size_t parent = jointIndex(*catJoints[k].parent);
            if (parent == turning) {
                // A child swings on a circle about the turning joint, in its plane.
                EXPECT_GT(glm::length(after[k] - before[k]), 1e-3f);
                // The distance to the turning joint must stay the length of the offset. With a
                // length of 0.42, a turn of 40 degrees moves the child by about 2 * 0.42 * sin 20°
                // = 0.29, well above the minimum of 1e-3.
                EXPECT_NEAR(glm::length(after[k] - after[turning]), glm::length(catJoints[k].jointOffset), 1e-4f);
                EXPECT_NEAR(after[k].z, before[k].z, 1e-5f);
            } else {
                // Further down, a joint keeps its own parent's angle and moves with it.
                expectNear(after[k] - before[k], after[parent] - before[parent], 1e-4f);
            }
        }
    }
}

TEST(CatPlacement, TheLeftSideMirrorsTheRightAndTheMiddleStaysOnTheMidPlane) {
    CatPose pose;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> angle(-90.0f, 90.0f);
    for (float& a : pose.worldAngles) a = angle(random);
    // Copying the right-hand angles to the left makes the pose symmetric. The body position keeps
    // its default, so the mirror plane is z = 0.
    for (const auto& [right, left] : mirroredParts) pose.worldAngles[at(left)] = pose.worldAngles[at(right)];

    const JointPositions joints = jointPositions(pose);
    for (const auto& [right, left] : mirroredParts) {
        SCOPED_TRACE(at(right));
        EXPECT_STREQ(jointSpec(left).modelFile, jointSpec(right).modelFile);
        EXPECT_GT(joints[at(right)].z, 0.0f) << "the right-hand side is on +z";
        // Negating z alone is the reflection in the mid-plane; x and y must agree on both sides.
        expectNear(joints[at(left)], joints[at(right)] * glm::vec3(1.0f, 1.0f, -1.0f));
    }
    for (J middle : {J::FrontBody, J::Head, J::RearBody, J::TailBase, J::TailTip}) {
        // Compared exactly: turning about z does not mix the other coordinates into z, so a joint
        // on the mid-plane picks up no rounding there.
        EXPECT_EQ(joints[at(middle)].z, 0.0f) << at(middle);
    }
}

TEST(CatPlacement, EachPartTurnsCounterClockwiseAboutItsOwnJoint) {
    // A joint away from the origin tells turning about the joint apart from turning about the
    // world origin.
    const glm::vec3 joint{0.5f, -1.0f, 0.25f};
    struct Case {
        float angle;
        glm::vec3 point, expected;  // a point of the part's model and where it is drawn, from the joint
    } cases[] = {
        {0.0f, {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}},
        {90.0f, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {180.0f, {1.0f, 2.0f, 3.0f}, {-1.0f, -2.0f, 3.0f}},
        {-90.0f, {0.0f, 1.0f, 0.5f}, {1.0f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // The expected values are relative to the joint. At -90 degrees the point (0, 1, 0.5) goes
        // to (1, 0, 0.5), then the joint's position is added.
        expectNear(place(partModelMatrix(joint, c.angle), c.point), joint + c.expected);
    }
}

TEST(CatPlacement, MovingTheBodyMovesEveryJointAlike) {
    std::mt19937 random(9);
    CatPose pose = randomPose(random);
    const JointPositions before = jointPositions(pose);
    const glm::vec3 step{1.5f, 0.3f, -0.2f};
    pose.bodyPosition += step;
    const JointPositions after = jointPositions(pose);
    // The wider tolerance allows for the rounding left when two nearby positions of a random pose
    // are subtracted.
    for (std::size_t k = 0; k < catJointCount; ++k) expectNear(after[k] - before[k], step, 1e-4f);
}

TEST(CatPlacement, GrassIsStretchedAlongXAboutItsOriginThenLowered) {
    const glm::mat4 grass = grassModelMatrix();
    expectNear(place(grass, {0.0f, 0.0f, 0.0f}), {0.0f, -2.5f, 0.0f});
    // Here x becomes 3 * 1 and y becomes 1 - 2.5, while z passes through.
    expectNear(place(grass, {1.0f, 1.0f, 1.0f}), {3.0f, -1.5f, 1.0f});
}
