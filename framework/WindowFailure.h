// WindowFailure.h
// What a program says when its window cannot be opened: the same first line
// whatever the cause, then GLFW's own reason (no display, no GLX, no visual
// with a depth buffer, no 3.3 core context), so that the user can act on it.
#pragma once

#include <string>
#include <vector>

// The lines to show, without line ends: "Failed to create GLFW window", then
// the reason when GLFW gave one.
std::vector<std::string> windowFailureLines(const std::string& glfwReason);
