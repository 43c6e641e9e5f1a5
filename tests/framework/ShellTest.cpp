// ShellTest.cpp
// The real frame loop in a real window, driven through its seam: a fixed
// clock and scripted held keys.
#include <glad/gl.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <set>

#include "CatCamera.h"
#include "CrateCamera.h"
#include "Image.h"
#include "Shell.h"

TEST(Shell, EscapeStillFinishesItsFrame) {
    Camera camera = makeCrateCamera();
    int frames = 0;
    bool glReadyAtSetUp = false;
    SceneHooks scene;
    scene.setUp = [&] { glReadyAtSetUp = glGetString(GL_VERSION) != nullptr && glIsEnabled(GL_DEPTH_TEST); };
    scene.draw = [&] { ++frames; };
    FrameDriver driver;
    driver.timer = [&] { return 0.4 * (frames + 1); };
    driver.keyHeld = [&](int key) { return frames == 2 && (key == GLFW_KEY_ESCAPE || key == GLFW_KEY_W); };
    driver.ignoreWindowInput = true;  // a stray pointer event would turn the camera off the z axis

    EXPECT_EQ(runShell(camera, scene, driver), 0);
    EXPECT_TRUE(glReadyAtSetUp);
    EXPECT_EQ(frames, 3);                            // the frame with Esc held was still drawn
    EXPECT_NEAR(camera.position.z, 2.0f, 1e-5f);     // and W moved the camera in it: 0.4 s at 2.5
}

TEST(Shell, ClearsToTheBackgroundColourAndRunsTheSceneKeysAfterTheShared) {
    Camera camera = Camera({0, 0, 0}, {0, 1, 0}, -90.0f, 0.0f, catCameraSettings);
    std::vector<int> asked;
    int frames = 0;
    unsigned char corner[4] = {};
    SceneHooks scene;
    scene.handleKeys = [&](const KeyHeld& held, float frameDelta) {
        EXPECT_FLOAT_EQ(frameDelta, 0.25f);
        held(GLFW_KEY_G);
    };
    scene.draw = [&] { ++frames; };
    FrameDriver driver;
    driver.timer = [&] { return 0.25 * (frames + 1); };
    driver.keyHeld = [&](int key) { asked.push_back(key); return frames == 1 && key == GLFW_KEY_ESCAPE; };
    driver.afterDraw = [&](GLFWwindow*) { glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner); };

    EXPECT_EQ(runShell(camera, scene, driver), 0);
    EXPECT_EQ(frames, 2);
    const std::vector<int> oneFrame{GLFW_KEY_ESCAPE, GLFW_KEY_W, GLFW_KEY_S, GLFW_KEY_A, GLFW_KEY_D,
                                    GLFW_KEY_T,      GLFW_KEY_R, GLFW_KEY_F, GLFW_KEY_G};
    ASSERT_EQ(asked.size(), 2 * oneFrame.size());
    EXPECT_TRUE(std::equal(oneFrame.begin(), oneFrame.end(), asked.begin()));
    EXPECT_LE(colourDistance({corner[0], corner[1], corner[2]}, clearColourBytes()), 1);
}
