// HiddenGlContext.h
// An invisible window with an OpenGL 3.3 core context, current and loaded:
// for the tests, benchmarks and fuzzers that need GL without the shell.
#pragma once

struct GLFWwindow;

// Initialises GLFW and returns the window, or nullptr when no 3.3 core
// context can be made (no X server, say); a failed try is tried again for
// some seconds, and GLFW's reason for each failure goes to standard error.
// glfwTerminate ends it.
GLFWwindow* createHiddenGlContext(const char* title);
