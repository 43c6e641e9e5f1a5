// HiddenGlContextTest.cpp
// A hidden GL context that cannot be made returns no window and leaves GLFW's
// reason on standard error, so that a test failing for want of a context
// shows why; one on a server not yet up is made once the server is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <GLFW/glfw3.h>

#include "HiddenGlContext.h"
#include "XServer.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(HiddenGlContext, WithoutAnXServerReturnsNoWindowAndSaysWhy) {
    setenv("DISPLAY", "unix:65000", 1);  // no server listens there
    testing::internal::CaptureStderr();
    GLFWwindow* window = createHiddenGlContext("Kelvara test");
    const std::string printed = testing::internal::GetCapturedStderr();
    glfwTerminate();

    EXPECT_EQ(window, nullptr);
    EXPECT_NE(printed.find("GLFW error"), std::string::npos) << printed;
    EXPECT_NE(printed.find("unix:65000"), std::string::npos) << printed;
}

// A display whose server is still starting, as when a test's own Xvfb is slow
// under load: the context is made once the server accepts clients.
TEST(HiddenGlContext, WaitsForAServerStillStarting) {
    std::string display;
    {
        XServer probe;  // a display number free a moment ago
        ASSERT_TRUE(probe.running());
        display = probe.name();
    }
    const pid_t server = fork();
    if (server == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", display.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    setenv("DISPLAY", display.c_str(), 1);
    testing::internal::CaptureStderr();
    GLFWwindow* window = createHiddenGlContext("Kelvara test");
    const std::string printed = testing::internal::GetCapturedStderr();
    if (window != nullptr) glfwDestroyWindow(window);
    glfwTerminate();
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);

    EXPECT_NE(window, nullptr) << printed;
}
