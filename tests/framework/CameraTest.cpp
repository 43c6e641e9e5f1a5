// CameraTest.cpp
// The fly camera's arithmetic, as a table of cases where that fits.
#include <gtest/gtest.h>

#include <cmath>

#include "Camera.h"
#include "CatCamera.h"
#include "CrateCamera.h"
#include "Projection.h"

namespace {

// Pins down the fly camera's vectors, movement, turning, zoom and roll, and the projection built
// from its zoom, with plain arithmetic and no GL context. Cases start from a fresh crate or cat
// camera, or from one built with a chosen pitch, apply one kind of input and compare the public
// fields. Vectors are compared component by component, and a tolerance of 0 asks for exact
// equality.
void expectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(Camera, FreshCamerasOfBothPrograms) {
    const Camera crates = makeCrateCamera();
    expectNear(crates.position, {0, 0, 3}, 0);
    expectNear(crates.front, {0, 0, -1}, 1e-6f);
    expectNear(crates.right, {1, 0, 0}, 1e-6f);
    expectNear(crates.up, {0, 1, 0}, 1e-6f);
    EXPECT_FLOAT_EQ(crates.movementSpeed, 2.5f);
    EXPECT_FLOAT_EQ(crates.zoom, 45.0f);
    EXPECT_FLOAT_EQ(crates.mouseSensitivity, 0.1f);

    const Camera cat = makeCatCamera();
    // Follows from yaw -115 and pitch -20: x = cos(-115) * cos(-20) = -0.4226 * 0.9397 = -0.3971,
    // y = sin(-20) = -0.3420, z = sin(-115) * cos(-20) = -0.8517.
    expectNear(cat.front, {-0.3971f, -0.3420f, -0.8517f}, 1e-4f);
    expectNear(cat.right, {0.9063f, 0.0f, -0.4226f}, 1e-4f);
    expectNear(cat.up, {-0.1445f, 0.9397f, -0.3100f}, 1e-4f);
    EXPECT_FLOAT_EQ(cat.movementSpeed, 3.0f);
    EXPECT_FLOAT_EQ(cat.rollAngle, 0.0f);
}

// A step is speed times time along one direction: at speed 2.5, half a second to the right gives
// 1.25 and two seconds up give 5.
TEST(Camera, MoveStepsAlongTheRightVector) {
    struct Case {
        CameraMovement direction;
        float timeStep;
        glm::vec3 expectedStep;  // for the fresh crate camera
    } cases[] = {
        {CameraMovement::Forward, 1.0f, {0, 0, -2.5f}},
        {CameraMovement::Backward, 1.0f, {0, 0, 2.5f}},
        {CameraMovement::Left, 0.5f, {-1.25f, 0, 0}},
        {CameraMovement::Right, 0.5f, {1.25f, 0, 0}},
        {CameraMovement::Up, 2.0f, {0, 5.0f, 0}},
        {CameraMovement::Down, 2.0f, {0, -5.0f, 0}},
        {CameraMovement::Forward, 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A failure inside expectNear points at the helper's own lines, so the trace is what names
        // the direction.
        SCOPED_TRACE(static_cast<int>(c.direction));
        Camera camera = makeCrateCamera();
        camera.move(c.direction, c.timeStep);
        expectNear(camera.position - glm::vec3(0, 0, 3), c.expectedStep, 1e-5f);
    }

    Camera cat = makeCatCamera();
    const glm::vec3 start = cat.position;
    cat.move(CameraMovement::Forward, 1.0f);
    EXPECT_NEAR(glm::length(cat.position - start), 3.0f, 1e-5f);
}

// At pitch -60 the camera's own up is about (0, 0.5, -0.87), so moving along it would give (0,
// 1.25, -2.17) instead of the 2.5 straight up expected here.
TEST(Camera, UpAndDownFollowTheWorldUpWhateverThePitch) {
    Camera camera({0, 0, 0}, {0, 1, 0}, -90.0f, -60.0f, crateCameraSettings);
    camera.move(CameraMovement::Up, 1.0f);
    expectNear(camera.position, {0, 2.5f, 0}, 1e-6f);

    Camera rolled = makeCatCamera();
    // Leaves the camera nearly upside down, with its own up pointing mostly downwards; Down must
    // still lower it.
    rolled.roll(1.0f);
    const glm::vec3 start = rolled.position;
    rolled.move(CameraMovement::Down, 1.0f);
    expectNear(rolled.position - start, {0, -3.0f, 0}, 1e-6f);
}

// Offsets are scaled by the sensitivity of 0.1 before they are added: 88 + 50 * 0.1 = 93, which
// becomes 89 when clamping is asked for.
TEST(Camera, LookTurnsAndClampsThePitch) {
    struct Case {
        float startPitch, offsetX, offsetY;
        bool clamp;
        float expectedYaw, expectedPitch;
    } cases[] = {
        {0, 10, 0, true, -89.0f, 0},       // 10 cursor units are one degree
        {88, 0, 50, true, -90.0f, 89},     // clamped at the upper limit
        {88, 0, 50, false, -90.0f, 93},    // no clamp asked for
        {-88, 0, -50, true, -90.0f, -89},  // lower limit
        {89, 0, 0, true, -90.0f, 89},      // exactly at the limit stays
        {0, 0, 10000, true, -90.0f, 89},   // one large offset lands on the limit
    };
    for (const Case& c : cases) {
        Camera camera({0, 0, 0}, {0, 1, 0}, -90.0f, c.startPitch, crateCameraSettings);
        camera.look(c.offsetX, c.offsetY, c.clamp);
        EXPECT_FLOAT_EQ(camera.yaw, c.expectedYaw);
        EXPECT_FLOAT_EQ(camera.pitch, c.expectedPitch);
        // Holds for the unclamped 93 degrees as well, where the view has tipped past the vertical.
        EXPECT_NEAR(glm::length(camera.front), 1.0f, 1e-6f);
    }
}

TEST(Camera, YawIsNeverWrapped) {
    Camera camera = makeCrateCamera();
    for (int i = 0; i < 50; ++i) camera.look(1000.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(camera.yaw, -90.0f + 5000.0f);
    // Each call turns by 100 degrees, so 100 calls go back 10000 from 4910 and end at -5090.
    for (int i = 0; i < 100; ++i) camera.look(-1000.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(camera.yaw, -90.0f - 5000.0f);
}

// The offset is subtracted, so a positive one narrows the view: 45 - 5 = 40, and 10 - (-2.5) =
// 12.5. Results outside 1 to 45 land on the nearer limit.
TEST(Camera, ZoomStaysWithinItsLimits) {
    struct Case {
        float startZoom, offset, expected;
    } cases[] = {
        {45, -1, 45},   // 46 is set back to 45
        {45, 100, 1},   // -55 lands on 1
        {1, 1, 1},      // 0 is set back to 1
        {45, 5, 40},
        {10, -2.5f, 12.5f},
    };
    for (const Case& c : cases) {
        Camera camera = makeCrateCamera();
        camera.zoom = c.startZoom;
        camera.zoomBy(c.offset);
        EXPECT_FLOAT_EQ(camera.zoom, c.expected) << "from " << c.startZoom << " by " << c.offset;
    }
}

TEST(Camera, RollTiltsOnlyTheUpAndRightVectors) {
    Camera camera = makeCatCamera();
    const glm::vec3 front = camera.front;
    camera.roll(1.0f);  // 3 radians at speed 3
    EXPECT_FLOAT_EQ(camera.rollAngle, 3.0f);
    // Zero tolerance: a roll must leave the viewing direction exactly as it was.
    expectNear(camera.front, front, 0);
    expectNear(camera.up, {0.2641f, -0.9313f, 0.2509f}, 1e-3f);
    EXPECT_FLOAT_EQ(camera.yaw, -115.0f);
    EXPECT_FLOAT_EQ(camera.pitch, -20.0f);

    // A later turn keeps the roll: the vectors are rebuilt from the current angle.
    camera.look(0.0f, 0.0f, true);
    expectNear(camera.up, {0.2641f, -0.9313f, 0.2509f}, 1e-3f);
}

TEST(Camera, ViewMatrixLooksFromThePositionAlongFront) {
    const Camera camera = makeCrateCamera();
    const glm::mat4 view = camera.viewMatrix();
    const glm::vec4 origin = view * glm::vec4(0, 0, 0, 1);
    // View space looks down its negative z axis, so a point ahead of the camera has a negative z.
    expectNear(glm::vec3(origin), {0, 0, -3}, 1e-6f);  // straight ahead, three units away
}

TEST(Projection, ZoomIsTheVerticalFieldOfViewAtTheInitialWindowsShape) {
    // [column][row], the right-handed perspective with clip depth -1..1.
    const glm::mat4 p = sceneProjection(45.0f);
    // The cotangent of half the angle, about 2.414 for 45 degrees; dividing it by the 4:3 shape
    // gives about 1.811 for x.
    const float focal = 1.0f / std::tan(glm::radians(45.0f) / 2.0f);
    EXPECT_FLOAT_EQ(p[1][1], focal);
    EXPECT_FLOAT_EQ(p[0][0], focal / (800.0f / 600.0f));  // stays 800 x 600 whatever the window's size
    // -(100 + 0.1) / (100 - 0.1) = -100.1 / 99.9; the next value is -2 * 100 * 0.1 / 99.9.
    EXPECT_FLOAT_EQ(p[2][2], -1.002002f);                 // near 0.1, far 100
    EXPECT_FLOAT_EQ(p[3][2], -0.2002002f);
    // Copies the negated view z into clip w, which the perspective divide then uses; the zero
    // below keeps w free of any constant part.
    EXPECT_FLOAT_EQ(p[2][3], -1.0f);
    EXPECT_FLOAT_EQ(p[3][3], 0.0f);
    EXPECT_FLOAT_EQ(sceneProjection(20.0f)[1][1], 1.0f / std::tan(glm::radians(10.0f)));
}
