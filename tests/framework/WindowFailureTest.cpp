// WindowFailureTest.cpp
// The text a program shows when its window cannot be opened.
#include <gtest/gtest.h>

#include "WindowFailure.h"

TEST(WindowFailure, GivesGlfwsReasonOnTheLineAfterTheFixedOne) {
    const std::vector<std::string> expected{"Failed to create GLFW window", "GLX: GLX extension not found"};
    EXPECT_EQ(windowFailureLines("GLX: GLX extension not found"), expected);
}

TEST(WindowFailure, IsTheFixedLineAloneWithoutAReason) {
    EXPECT_EQ(windowFailureLines(""), std::vector<std::string>{"Failed to create GLFW window"});
}
