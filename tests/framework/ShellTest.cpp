// ShellTest.cpp
// The real frame loop in a real window, driven through its seam: a fixed
// clock and scripted held keys.
#include <glad/gl.h>
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CatCamera.h"
#include "CrateCamera.h"
#include "Image.h"
#include "Paths.h"
#include "Shader.h"
#include "Shell.h"

TEST(Shell, EscapeStillFinishesItsFrame) {
    Camera camera = makeCrateCamera();
    int frames = 0;
    bool glReadyAtSetUp = false;
    std::vector<std::string> steps;
    SceneHooks scene;
    scene.prepare = [&] { steps.push_back("prepare"); };
    scene.setUp = [&] {
        steps.push_back("setUp");
        glReadyAtSetUp = glGetString(GL_VERSION) != nullptr && glIsEnabled(GL_DEPTH_TEST);
    };
    scene.draw = [&] { ++frames; };
    FrameDriver driver;
    driver.timer = [&] { return 0.4 * (frames + 1); };
    driver.keyHeld = [&](int key) { return frames == 2 && (key == GLFW_KEY_ESCAPE || key == GLFW_KEY_W); };
    driver.ignoreWindowInput = true;  // a stray pointer event would turn the camera off the z axis

    EXPECT_EQ(runShell(camera, scene, driver), 0);
    EXPECT_TRUE(glReadyAtSetUp);
    EXPECT_EQ(steps, (std::vector<std::string>{"prepare", "setUp"}));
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

// The update hook gets each frame's own time: uneven steps of the clock.
TEST(Shell, UpdateGetsTheFrameTime) {
    Camera camera = makeCrateCamera();
    const std::vector<double> clock{0.5, 0.75, 1.5};
    std::vector<float> keyDeltas, updateDeltas;
    int frames = 0;
    SceneHooks scene;
    scene.handleKeys = [&](const KeyHeld&, float frameDelta) { keyDeltas.push_back(frameDelta); };
    scene.update = [&](float frameDelta) { updateDeltas.push_back(frameDelta); };
    scene.draw = [&] { ++frames; };
    FrameDriver driver;
    driver.timer = [&] { return clock.at(frames); };
    driver.keyHeld = [&](int key) { return frames == 2 && key == GLFW_KEY_ESCAPE; };
    driver.ignoreWindowInput = true;

    EXPECT_EQ(runShell(camera, scene, driver), 0);
    EXPECT_EQ(updateDeltas, (std::vector<float>{0.5f, 0.25f, 0.75f}));
    EXPECT_EQ(updateDeltas, keyDeltas);
}

// Key events as GLFW reports them to the shell's own key callback, between
// two frames: keyPressed runs once for each press, in order, and neither for
// the repeats of a key held nor for its release.
TEST(Shell, KeyPressedRunsOncePerPress) {
    Camera camera = makeCrateCamera();
    std::vector<int> pressed;
    std::vector<int> pressedByFrame;
    int frames = 0;
    SceneHooks scene;
    scene.keyPressed = [&](int key) { pressed.push_back(key); };
    scene.update = [&](float) { pressedByFrame.push_back(static_cast<int>(pressed.size())); };
    scene.draw = [&] { ++frames; };
    FrameDriver driver;
    driver.timer = [&] { return 0.1 * (frames + 1); };
    driver.keyHeld = [&](int key) { return frames == 2 && key == GLFW_KEY_ESCAPE; };
    driver.ignoreWindowInput = true;
    driver.afterDraw = [&](GLFWwindow* window) {
        if (frames != 1) return;
        const GLFWkeyfun shellOnKey = glfwSetKeyCallback(window, nullptr);
        glfwSetKeyCallback(window, shellOnKey);
        ASSERT_NE(shellOnKey, nullptr);
        const std::array<std::array<int, 2>, 6> events{{{GLFW_KEY_P, GLFW_PRESS},
                                                        {GLFW_KEY_P, GLFW_REPEAT},
                                                        {GLFW_KEY_P, GLFW_REPEAT},
                                                        {GLFW_KEY_P, GLFW_RELEASE},
                                                        {GLFW_KEY_P, GLFW_PRESS},
                                                        {GLFW_KEY_SPACE, GLFW_PRESS}}};
        for (const auto& [key, action] : events) shellOnKey(window, key, 0, action, 0);
    };

    EXPECT_EQ(runShell(camera, scene, driver), 0);
    EXPECT_EQ(pressed, (std::vector<int>{GLFW_KEY_P, GLFW_KEY_P, GLFW_KEY_SPACE}));
    // None before the first frame was drawn, all three before the second's update.
    EXPECT_EQ(pressedByFrame, (std::vector<int>{0, 3, 3}));
}

// A scene whose colour comes from a uniform set once at set-up: the shell
// builds its program again before the frame after a file changes, and the
// scene's hook sets that uniform again; a file that does not build leaves the
// last program drawing.
TEST(Shell, BuildsAChangedShaderBeforeTheNextFrameAndKeepsOneThatWorked) {
    const std::string dir = scratchDir("shell-live-shader");
    const std::string vertex = writeBytes(dir + "/whole.vs",
        "#version 330 core\nvoid main() {\n"
        "    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));\n"
        "    gl_Position = vec4(corner, 0.0, 1.0);\n}\n");
    const std::string fragment = writeBytes(dir + "/tint.fs",
        "#version 330 core\nout vec4 colour;\nuniform vec3 tint;\nvoid main() { colour = vec4(tint, 1.0); }\n");
    const std::vector<std::string> edits = {
        "#version 330 core\nout vec4 colour;\nuniform vec3 tint;\nvoid main() { colour = vec4(tint.bgr, 1.0); }\n",
        "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0) +; }\n",
    };

    Camera camera = makeCrateCamera();
    std::optional<Shader> shader;
    unsigned int vertexArray = 0;
    const auto setTint = [&] {
        shader->use();
        shader->setVec3("tint", 1.0f, 0.0f, 0.0f);
    };
    int frames = 0;
    int tintsSet = 0;
    std::vector<std::array<int, 3>> centres;
    SceneHooks scene;
    scene.setUp = [&] {
        shader.emplace(vertex.c_str(), fragment.c_str());
        glGenVertexArrays(1, &vertexArray);
        setTint();
    };
    scene.shaders = [&] { return std::vector<ShaderSource>{{&*shader, vertex, fragment}}; };
    scene.shadersRebuilt = [&] {
        ++tintsSet;
        setTint();
    };
    scene.draw = [&] {
        shader->use();
        glBindVertexArray(vertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++frames;
    };
    FrameDriver driver;
    driver.timer = [&] { return ShaderWatch::checkInterval * (frames + 1); };
    driver.keyHeld = [&](int key) { return frames == 3 && key == GLFW_KEY_ESCAPE; };
    driver.ignoreWindowInput = true;
    driver.afterDraw = [&](GLFWwindow* window) {
        int width = 0, height = 0;
        glfwGetFramebufferSize(window, &width, &height);
        unsigned char pixel[4] = {};
        glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        centres.push_back({pixel[0], pixel[1], pixel[2]});
        if (frames <= static_cast<int>(edits.size())) saveBytes(fragment, edits[frames - 1]);
    };

    testing::internal::CaptureStdout();
    EXPECT_EQ(runShell(camera, scene, driver), 0);
    const std::string output = testing::internal::GetCapturedStdout();

    const std::vector<std::array<int, 3>> expected = {{255, 0, 0}, {0, 0, 255}, {0, 0, 255}, {0, 0, 255}};
    EXPECT_EQ(centres, expected);  // red, then blue from the next frame on, through the broken file
    EXPECT_EQ(tintsSet, 1);
    EXPECT_EQ(output.rfind("ERROR::SHADER_COMPILATION_ERROR of type: FRAGMENT\n", 0), 0u) << output;
    EXPECT_NE(output.find("ERROR::PROGRAM_LINKING_ERROR of type: PROGRAM\n"), std::string::npos) << output;
}
