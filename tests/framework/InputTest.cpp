// InputTest.cpp
// The shell's key, cursor, scroll and clock handling through the seam, without a window.
#include <gtest/gtest.h>

#include <set>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "CatCamera.h"
#include "CrateCamera.h"
#include "Input.h"

namespace {

KeyHeld holding(std::set<int> keys) {
    return [keys](int key) { return keys.count(key) > 0; };
}

}  // namespace

TEST(Cursor, FirstEventTurnsByNothingAndLaterOnesByTheirOffsets) {
    Camera camera = makeCrateCamera();
    CursorTracker cursor;
    cursor.onCursorPos(camera, 1234.0, -567.0);  // far from the window centre: no jump
    EXPECT_FLOAT_EQ(camera.yaw, -90.0f);
    EXPECT_FLOAT_EQ(camera.pitch, 0.0f);
    EXPECT_FALSE(cursor.firstCursorEvent);

    cursor.onCursorPos(camera, 1244.0, -577.0);  // right by 10, up by 10
    EXPECT_FLOAT_EQ(camera.yaw, -89.0f);         // turns right
    EXPECT_FLOAT_EQ(camera.pitch, 1.0f);         // moving up looks up
    EXPECT_GT(camera.front.y, 0.0f);
}

TEST(Cursor, AfterTheFocusChangedTheNextEventIsOnlyTheReference) {
    Camera camera = makeCrateCamera();
    CursorTracker cursor;
    cursor.onCursorPos(camera, 400.0, 300.0);
    cursor.forgetLastPosition();
    cursor.onCursorPos(camera, 4000.0, 3000.0);  // the jump of a cursor let go and captured again
    EXPECT_FLOAT_EQ(camera.yaw, -90.0f);
    EXPECT_FLOAT_EQ(camera.pitch, 0.0f);

    cursor.onCursorPos(camera, 4010.0, 3000.0);  // then motion turns from there
    EXPECT_FLOAT_EQ(camera.yaw, -89.0f);
}

TEST(Cursor, KeepsFloatPositionsButFormsEachOffsetInDouble) {
    // 0.1 is kept as the float nearest to it; a second event at 0.1 then turns
    // by their tiny double difference, where a float subtraction would give none.
    Camera camera({0, 0, 0}, {0, 1, 0}, 0.0f, 0.0f, crateCameraSettings);
    CursorTracker cursor;
    cursor.onCursorPos(camera, 0.1, 0.0);
    cursor.onCursorPos(camera, 0.1, 0.0);
    EXPECT_LT(camera.yaw, 0.0f);
    EXPECT_GT(camera.yaw, -1e-9f);
}

TEST(Scroll, HorizontalScrollChangesNothing) {
    Camera camera = makeCrateCamera();
    onScroll(camera, 3.0, 0.0);
    EXPECT_FLOAT_EQ(camera.zoom, 45.0f);
    onScroll(camera, -7.0, 2.0);
    EXPECT_FLOAT_EQ(camera.zoom, 43.0f);
}

TEST(Clock, FirstDeltaIsTheTimeSinceTheTimerStartedAndNarrowsFirst) {
    FrameClock clock;
    clock.tick(2.75);
    EXPECT_FLOAT_EQ(clock.frameDelta, 2.75f);
    // 2^24 + 1 has no float: narrowed first it is 2^24, so the delta is
    // 2^24 - 2.75 rounded, not the double difference 2^24 - 1.75 rounded.
    clock.tick(16777217.0);
    EXPECT_EQ(clock.lastFrameTime, 16777216.0f);
    EXPECT_EQ(clock.frameDelta, 16777213.0f);
}

TEST(Keys, HeldKeysStepTheCamera) {
    struct Case {
        std::set<int> keys;
        glm::vec3 expectedStep;
    } cases[] = {
        {{GLFW_KEY_W, GLFW_KEY_S}, {0, 0, 0}},       // cancel in the same frame
        {{GLFW_KEY_W, GLFW_KEY_D}, {1, 0, -1}},      // diagonal
        {{GLFW_KEY_A}, {-1, 0, 0}},
        {{GLFW_KEY_R}, {0, 1, 0}},
        {{GLFW_KEY_F}, {0, -1, 0}},
        {{GLFW_KEY_T}, {0, 0, 0}},                   // no roll on a camera that does not roll
        {{GLFW_KEY_F12, GLFW_KEY_Q}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Camera camera = makeCrateCamera();
        handleCameraKeys(holding(c.keys), camera, 0.4f, [] {});  // 0.4 s at 2.5 units/s = 1 unit
        EXPECT_NEAR(camera.position.x, c.expectedStep.x, 1e-5f);
        EXPECT_NEAR(camera.position.y, c.expectedStep.y, 1e-5f);
        EXPECT_NEAR(camera.position.z - 3.0f, c.expectedStep.z, 1e-5f);
        EXPECT_EQ(camera.rollAngle, 0.0f);
    }
}

TEST(Keys, EscapeAsksToCloseAndTheOtherKeysStillAct) {
    Camera camera = makeCrateCamera();
    int closeRequests = 0;
    handleCameraKeys(holding({GLFW_KEY_ESCAPE, GLFW_KEY_W}), camera, 0.4f, [&] { ++closeRequests; });
    EXPECT_EQ(closeRequests, 1);
    EXPECT_NEAR(camera.position.z, 2.0f, 1e-5f);
}

TEST(Keys, TRollsTheRollingCameraInOrderBetweenDAndR) {
    Camera camera({0, 0, 0}, {0, 1, 0}, -90.0f, 0.0f, catCameraSettings);
    std::vector<int> asked;
    handleCameraKeys([&](int key) { asked.push_back(key); return key == GLFW_KEY_T; }, camera, 0.5f, [] {});
    EXPECT_FLOAT_EQ(camera.rollAngle, 1.5f);
    const std::vector<int> expectedOrder{GLFW_KEY_ESCAPE, GLFW_KEY_W, GLFW_KEY_S, GLFW_KEY_A,
                                         GLFW_KEY_D,      GLFW_KEY_T, GLFW_KEY_R, GLFW_KEY_F};
    EXPECT_EQ(asked, expectedOrder);
}
