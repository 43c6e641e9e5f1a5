// glad/gl.h for the web build
// Stands in for the desktop's generated GL loader: in the browser the GL entry
// points are WebGL2's, linked in directly, so there is nothing to load.
#pragma once

#include <GLES3/gl3.h>

// Desktop GL names the shared code uses that GLES 3 lacks. Texture swizzles are
// skipped on the web (see framework/platform/web/TextureUpload.cpp).
#define GL_TEXTURE_SWIZZLE_RGBA 0x8E46

// Loading always succeeds; the lookup function given (glfwGetProcAddress,
// which the browser's GLFW lacks) is not even referenced.
#define gladLoadGL(getProcAddress) 1
