// FirstFrameDriver.cpp
#include "FirstFrameDriver.h"

#include <GLFW/glfw3.h>

#include "StartupStamp.h"

FrameDriver firstFrameDriver() {
    FrameDriver driver;
    driver.timer = [framesStarted = 0]() mutable {
        // The timer is read as each frame starts: the second reading comes
        // right after the first frame's swap and event poll.
        if (++framesStarted == 2) {
            printStartupStamp();
            glfwSetWindowShouldClose(glfwGetCurrentContext(), GLFW_TRUE);
        }
        return glfwGetTime();
    };
    return driver;
}
