// GlfwError.cpp
#include "GlfwError.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

// glfwGetError clears the error it returns, so asking again gives an empty string until another
// error occurs.
std::string takeGlfwError() {
    const char* description = nullptr;
    if (glfwGetError(&description) == GLFW_NO_ERROR || description == nullptr) return "";
    return description;
}
