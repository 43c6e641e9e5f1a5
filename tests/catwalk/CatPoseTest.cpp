// CatPoseTest.cpp
// The pose control as plain arithmetic: scripted held keys and frame times,
// no window.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "CatPose.h"
#include "CatScene.h"

namespace {

using J = CatJoint;
// A quarter of the sine's period, where the swing reaches its full amplitude.
constexpr float halfPi = 1.57079632679f;

std::size_t at(J joint) { return jointIndex(joint); }

// Runs frames with a fixed set of held keys, as the shell does: keys, then the walk.
void runFrames(CatPoseControl& control, const std::set<int>& keys, int frames, float frameDelta) {
    // The callback refers to the caller's set instead of copying it, which is fine because it is
    // used only during this call.
    const KeyHeld held = [&keys](int key) { return keys.count(key) > 0; };
    for (int i = 0; i < frames; ++i) {
        // The order matters: a G handled here already moves the body in the same frame's walk
        // step, and an H handled here already stops it.
        handlePoseKeys(control, held, frameDelta);
        walkStep(control);
    }
}

// Collects the joints whose world angle is not exactly 0. An exact test works because a joint with
// no swing on its path only sums zeros.
std::set<J> jointsAwayFromRest(const CatPoseControl& control) {
    std::set<J> moved;
    for (std::size_t k = 0; k < catJointCount; ++k) {
        if (control.pose.worldAngles[k] != 0.0f) moved.insert(static_cast<J>(k));
    }
    return moved;
}

// Checks the rule linking the two sets of angles: a joint's world angle is its own local angle
// plus its parent's world angle. A calf thus follows its thigh even when its local angle is 0.
void expectWorldAnglesFollowLocalOnes(const CatPoseControl& control) {
    for (std::size_t k = 0; k < catJointCount; ++k) {
        const auto& parent = catJoints[k].parent;
        const float expected =
            control.localAngles[k] + (parent ? control.pose.worldAngles[jointIndex(*parent)] : 0.0f);
        EXPECT_FLOAT_EQ(control.pose.worldAngles[k], expected) << "joint " << k;
    }
}

}  // namespace

TEST(CatPose, FrontBodyKeyHeldForAQuarterPeriodTurnsTheWholeFrontHalf) {
    CatPoseControl control;
    // One hundred steps of a hundredth of pi/2 bring the phase to pi/2, where the sine is 1, so
    // the front body stands at its full 15 degrees.
    runFrames(control, {GLFW_KEY_F1}, 100, halfPi / 100.0f);

    for (J joint : {J::FrontBody, J::Head, J::FrontRightThigh, J::FrontRightCalf, J::FrontLeftThigh, J::FrontLeftCalf}) {
        EXPECT_NEAR(control.pose.worldAngles[at(joint)], 15.0f, 1e-4f) << at(joint);
        if (joint != J::FrontBody) {
            // The other front joints turned only because the front body carries them; their own
            // angles were not touched.
            EXPECT_EQ(control.localAngles[at(joint)], 0.0f) << at(joint);
        }
    }
    for (std::size_t k = at(J::RearBody); k < catJointCount; ++k) EXPECT_EQ(control.pose.worldAngles[k], 0.0f) << k;
    EXPECT_EQ(control.pose.bodyPosition, glm::vec3(0.0f));
}

TEST(CatPose, EachJointKeyMovesOnlyItsSubtree) {
    struct Case {
        int key;
        std::set<J> moved;
    };
    const Case cases[] = {
        {GLFW_KEY_F2, {J::Head}},
        {GLFW_KEY_F3, {J::FrontRightThigh, J::FrontRightCalf}},
        {GLFW_KEY_F4, {J::FrontRightCalf}},
        {GLFW_KEY_F5, {J::FrontLeftThigh, J::FrontLeftCalf}},
        {GLFW_KEY_F7, {J::RearBody, J::TailBase, J::TailTip, J::RearRightThigh, J::RearRightCalf, J::RearLeftThigh,
                       J::RearLeftCalf}},
        {GLFW_KEY_F8, {J::TailBase, J::TailTip}},
        {GLFW_KEY_O, {J::TailTip}},
        {GLFW_KEY_F11, {J::RearLeftThigh, J::RearLeftCalf}},
        {GLFW_KEY_P, {J::RearLeftCalf}},
        {GLFW_KEY_F12, {}},  // not bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CatPoseControl control;
        // Twenty frames of 0.05 give a phase of 1, and sin 1 is about 0.84, so a joint that swings
        // is clearly away from rest.
        runFrames(control, {c.key}, 20, 0.05f);
        EXPECT_EQ(jointsAwayFromRest(control), c.moved);
        // The whole subtree, the held joint first, turns by the held joint's own swing.
        for (J joint : c.moved) {
            // The set is ordered by joint index and a parent comes before its children, so the
            // first element is the held joint. For the unbound key the set is empty and the loop
            // body, with its begin(), is not reached.
            EXPECT_FLOAT_EQ(control.pose.worldAngles[at(joint)], control.localAngles[at(*c.moved.begin())]) << at(joint);
        }
        EXPECT_EQ(control.pose.bodyPosition, glm::vec3(0.0f));
        EXPECT_FALSE(control.gaitActive);
    }
}

// The ten and twenty held frames add up to the thirty of the uninterrupted run. The phases can be
// compared exactly because both runs add the same steps in the same order.
TEST(CatPose, ReleasedJointStaysAndResumesWithoutAJump) {
    CatPoseControl held;
    runFrames(held, {GLFW_KEY_F3}, 30, 0.05f);

    CatPoseControl interrupted;
    runFrames(interrupted, {GLFW_KEY_F3}, 10, 0.05f);
    const JointAngles atRelease = interrupted.pose.worldAngles;
    // Fifty frames without the key pass here. A phase taken from elapsed time would move on by 2.5
    // and make the joint jump when the key is pressed again.
    runFrames(interrupted, {}, 50, 0.05f);
    EXPECT_EQ(interrupted.pose.worldAngles, atRelease);
    runFrames(interrupted, {GLFW_KEY_F3}, 20, 0.05f);

    EXPECT_EQ(interrupted.jointPhases, held.jointPhases);
    EXPECT_EQ(interrupted.pose.worldAngles, held.pose.worldAngles);
    // Thirty frames of 0.05 make a phase of 1.5, so the thigh stands at sin 1.5 * 60, about 59.85
    // degrees.
    EXPECT_FLOAT_EQ(held.localAngles[at(J::FrontRightThigh)], static_cast<float>(std::sin(30 * 0.05)) * 60.0f);
}

TEST(CatPose, GaitStartsWithAStepAndNoSwingThenSwingsAllButTheHead) {
    CatPoseControl control;
    runFrames(control, {GLFW_KEY_G}, 1, 0.1f);
    EXPECT_TRUE(control.gaitActive);
    // G is polled after the joint keys, so in its first frame the gait has not yet advanced a
    // phase, while the walk step that follows already sees it active.
    EXPECT_EQ(control.jointPhases, decltype(control.jointPhases){});
    EXPECT_EQ(control.pose.bodyPosition, glm::vec3(0.015f, 0.0f, 0.0f));

    runFrames(control, {}, 5, 0.1f);  // G let go: the gait goes on
    for (std::size_t k = 0; k < catJointCount; ++k) {
        // The five frames after the first give each gait-driven joint a phase of 0.5; the others
        // stay at 0.
        const float expectedPhase = catJoints[k].gaitDriven ? 5 * 0.1f : 0.0f;
        EXPECT_NEAR(control.jointPhases[k], expectedPhase, 1e-6f) << k;
    }
    EXPECT_EQ(control.localAngles[at(J::Head)], 0.0f);
    EXPECT_EQ(control.pose.worldAngles[at(J::Head)], control.pose.worldAngles[at(J::FrontBody)]);
    // The body bobs with the front body's phase: (sin 0.5 + 1) / 2 - 1/2.
    EXPECT_NEAR(control.pose.bodyPosition.y, std::sin(0.5) / 2, 1e-6);
    expectWorldAnglesFollowLocalOnes(control);
}

TEST(CatPose, HeadKeyStillSwingsTheHeadDuringTheGaitAndOtherKeysAddNothing) {
    CatPoseControl gaitOnly;
    runFrames(gaitOnly, {GLFW_KEY_G}, 1, 0.1f);
    runFrames(gaitOnly, {}, 10, 0.1f);

    CatPoseControl withKeys;
    runFrames(withKeys, {GLFW_KEY_G}, 1, 0.1f);
    // F2 is the head's key. F1, F9 and O belong to joints the gait already drives, so holding them
    // must not advance those phases twice in a frame.
    runFrames(withKeys, {GLFW_KEY_F2, GLFW_KEY_F1, GLFW_KEY_F9, GLFW_KEY_O}, 10, 0.1f);

    for (std::size_t k = 0; k < catJointCount; ++k) {
        if (k == at(J::Head)) continue;
        EXPECT_EQ(withKeys.jointPhases[k], gaitOnly.jointPhases[k]) << k;
    }
    EXPECT_NEAR(withKeys.jointPhases[at(J::Head)], 1.0f, 1e-6f);
    // Computed from the stored phase and not from 1.0, so the rounding collected over ten
    // additions does not disturb the comparison.
    EXPECT_FLOAT_EQ(withKeys.localAngles[at(J::Head)], static_cast<float>(std::sin(withKeys.jointPhases[at(J::Head)])) * 60.0f);
}

TEST(CatPose, HaltingTheGaitFreezesEverythingWhereItIs) {
    struct Case {
        const char* name;
        std::set<int> keys;  // held in the frame after four frames of gait
    };
    // When both keys are down H wins, because it is polled after G and so has the last word on the
    // gait.
    for (const Case& c : {Case{"H", {GLFW_KEY_H}}, Case{"G and H", {GLFW_KEY_G, GLFW_KEY_H}}}) {
        SCOPED_TRACE(c.name);
        CatPoseControl control;
        runFrames(control, {GLFW_KEY_G}, 1, 0.1f);
        runFrames(control, {}, 4, 0.1f);
        const float xBefore = control.pose.bodyPosition.x;

        runFrames(control, c.keys, 1, 0.1f);
        EXPECT_FALSE(control.gaitActive);
        // The joints still took this frame's step; the walk already saw the gait off.
        EXPECT_NEAR(control.jointPhases[at(J::FrontBody)], 0.5f, 1e-6f);
        EXPECT_EQ(control.pose.bodyPosition.x, xBefore);

        // A copy of the whole state, to show that twenty idle frames change neither position,
        // angles nor phases.
        const CatPoseControl stopped = control;
        runFrames(control, {}, 20, 0.1f);
        EXPECT_EQ(control.pose.bodyPosition, stopped.pose.bodyPosition);
        EXPECT_EQ(control.pose.worldAngles, stopped.pose.worldAngles);
        EXPECT_EQ(control.jointPhases, stopped.jointPhases);
    }
}

TEST(CatPose, WalkDistanceCountsFramesNotTime) {
    float sum = 0.0f;
    // Added up in float a step at a time, as the walk does, so the rounding is the same and the
    // distance can be compared exactly. A product such as 100 * 0.015f might differ in the last
    // digits.
    for (int i = 0; i < 100; ++i) sum += 0.015f;
    for (float frameDelta : {0.001f, 0.016f, 0.5f}) {
        SCOPED_TRACE(frameDelta);
        CatPoseControl control;
        runFrames(control, {GLFW_KEY_G}, 1, frameDelta);
        // The frame with G already takes a step, so 99 more make 100 steps, whatever the frame
        // time.
        runFrames(control, {}, 99, frameDelta);
        EXPECT_EQ(control.pose.bodyPosition.x, sum);
        EXPECT_NEAR(control.pose.bodyPosition.x, 1.5f, 1e-4f);
        EXPECT_EQ(control.pose.bodyPosition.z, 0.0f);
        // The bob is half a sine, so it cannot leave the range -0.5 to 0.5 at any phase.
        EXPECT_LE(std::abs(control.pose.bodyPosition.y), 0.5f);
    }
}

TEST(CatPose, KeysArePolledInJointOrderThenGThenH) {
    std::vector<int> asked;
    CatPoseControl control;
    // The callback records each question and answers no, so the list shows every key that is asked
    // about when nothing is held.
    handlePoseKeys(control, [&asked](int key) { asked.push_back(key); return false; }, 0.1f);
    // O stands between F8 and F9, and P after F11, because the order follows the joints and not
    // the keyboard: O swings the tail tip, P the rear left calf.
    const std::vector<int> expected{GLFW_KEY_F1, GLFW_KEY_F2,  GLFW_KEY_F3,  GLFW_KEY_F4,  GLFW_KEY_F5,
                                    GLFW_KEY_F6, GLFW_KEY_F7,  GLFW_KEY_F8,  GLFW_KEY_O,   GLFW_KEY_F9,
                                    GLFW_KEY_F10, GLFW_KEY_F11, GLFW_KEY_P,  GLFW_KEY_G,   GLFW_KEY_H};
    EXPECT_EQ(asked, expected);
}

TEST(CatPose, AnyKeySequenceKeepsEveryWorldAngleTheSumAlongItsPath) {
    const int keys[] = {GLFW_KEY_F1, GLFW_KEY_F2, GLFW_KEY_F3, GLFW_KEY_F4, GLFW_KEY_F7, GLFW_KEY_F8,
                        GLFW_KEY_O,  GLFW_KEY_F9, GLFW_KEY_P,  GLFW_KEY_G,  GLFW_KEY_H};
    // The fixed seed makes the random run repeatable.
    std::mt19937 random(7);
    CatPoseControl control;
    for (int frame = 0; frame < 300; ++frame) {
        std::set<int> held;
        for (int key : keys) {
            // Each key is held in about a third of the frames, independently of the others, so
            // overlapping keys and gait starts and stops get mixed.
            if (random() % 3 == 0) held.insert(key);
        }
        // Frame times vary from 0.02 to 0.069, so the rule is not tested at a single step size
        // only.
        runFrames(control, held, 1, 0.02f + 0.001f * static_cast<float>(random() % 50));
    }
    // Checked once at the end, on the state built up over all 300 frames.
    expectWorldAnglesFollowLocalOnes(control);
}
