// WindowFailure.cpp
#include "WindowFailure.h"

// An empty reason adds no line, so the result has one line or two.
std::vector<std::string> windowFailureLines(const std::string& glfwReason) {
    std::vector<std::string> lines{"Failed to create GLFW window"};
    if (!glfwReason.empty()) lines.push_back(glfwReason);
    return lines;
}
