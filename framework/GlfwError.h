// GlfwError.h
// GLFW's reason for a failure, read without an error callback.
#pragma once

#include <string>

// GLFW's description of its latest error, which reading clears; empty when
// there was none or this build's GLFW cannot say.
std::string takeGlfwError();
