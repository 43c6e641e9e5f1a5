// GlfwError.cpp, web build
// Emscripten's GLFW keeps no error to ask for (it has no glfwGetError); the
// page says itself why it has no WebGL2 context.
#include "GlfwError.h"

std::string takeGlfwError() { return ""; }
