// CameraMatricesTest.cpp
// setCameraMatrices on a real GL 3.3 core context: the matrices a program
// holds afterwards, read back from GL.
#include <glad/gl.h>
#include <gtest/gtest.h>

#include <glm/gtc/type_ptr.hpp>

#include "GlContext.h"
#include "Paths.h"
#include "Projection.h"

namespace {

// Links a minimal program, lets setCameraMatrices fill it and compares both matrices with the ones
// computed on the CPU. The vertex shader uses projection and view in gl_Position, which keeps the
// linker from dropping them.
const char* vertexSource = R"(#version 330 core
layout (location = 0) in vec3 aPos;
uniform mat4 projection;
uniform mat4 view;
void main() { gl_Position = projection * view * vec4(aPos, 1.0); }
)";
const char* fragmentSource = R"(#version 330 core
out vec4 FragColor;
void main() { FragColor = vec4(1.0); }
)";

glm::mat4 uniformMat4(const Shader& shader, const char* name) {
    glm::mat4 value{-1.0f};
    glGetUniformfv(shader.id, glGetUniformLocation(shader.id, name), glm::value_ptr(value));
    return value;
}

using CameraMatricesTest = GlContextTest;

}  // namespace

TEST_F(CameraMatricesTest, ProgramHoldsTheCamerasProjectionAndView) {
    const std::string dir = scratchDir("camera-matrices");
    const Shader shader(writeBytes(dir + "/matrices.vs", vertexSource).c_str(),
                        writeBytes(dir + "/matrices.fs", fragmentSource).c_str());
    // Off the axes in position, yaw and pitch, so the view matrix has both a turn and a shift and
    // cannot match an identity left in its place.
    Camera camera({1.0f, 2.0f, 5.0f}, {0.0f, 1.0f, 0.0f}, -100.0f, 15.0f, {2.5f, false});
    camera.zoom = 30.0f;

    // In GL 3.3 core, glUniform calls write to the current program, so this one is made current
    // first.
    shader.use();
    setCameraMatrices(shader, camera);

    EXPECT_EQ(uniformMat4(shader, "projection"), sceneProjection(30.0f));
    EXPECT_EQ(uniformMat4(shader, "view"), camera.viewMatrix());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
