// GlContext.cpp
#include "GlContext.h"

#include "HiddenGlContext.h"

#include <glad/gl.h>
#include <GLFW/glfw3.h>

#include <cstdarg>
#include <string>
#include <vector>

// One hidden window and its context serve a whole test suite: SetUpTestSuite makes them, SetUp
// fails each test when they are missing, and TearDownTestSuite releases them and shuts GLFW down.
// In the checked build a callback gathers GL errors into a list that SetUp empties and TearDown
// reports, so an error counts against the test that caused it.
GLFWwindow* GlContextTest::window = nullptr;
bool GlContextTest::contextReady = false;

#ifdef KELVARA_CHECKED
namespace {
// In the checked build the loader calls this after every GL call.
std::vector<std::string> glErrors;
void recordGlError(void*, const char* name, GLADapiproc, int, ...) {
    // The raw entry point: glad's checked glGetError would call this callback again.
    const GLenum error = glad_glGetError();
    if (error != GL_NO_ERROR) glErrors.push_back(std::string(name) + " gave error " + std::to_string(error));
}
}  // namespace
#endif

void GlContextTest::SetUpTestSuite() {
    window = createHiddenGlContext("Kelvara test");
    contextReady = window != nullptr;
#ifdef KELVARA_CHECKED
    if (contextReady) gladSetGLPostCallback(recordGlError);
#endif
}

void GlContextTest::TearDownTestSuite() {
    if (window != nullptr) glfwDestroyWindow(window);
    window = nullptr;
    contextReady = false;
    glfwTerminate();
}

void GlContextTest::SetUp() {
    ASSERT_TRUE(contextReady) << "no OpenGL 3.3 core context: is DISPLAY set to an X server (Xvfb)?";
#ifdef KELVARA_CHECKED
    glErrors.clear();
#endif
}

void GlContextTest::TearDown() {
#ifdef KELVARA_CHECKED
    for (const std::string& error : glErrors) ADD_FAILURE() << error;
#endif
}
