// CatSceneGlTest.cpp
// The cat scene's set-up and drawing on a real GL context with the real
// shader and model files, read back through the programs' uniforms.
#include <glad/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "Paths.h"
#include "CatPlacement.h"
#include "CatScene.h"
#include "Projection.h"
#include "GlContext.h"

namespace {

// Checks what setUpCatScene and drawCatScene leave behind in GL by reading uniforms back from the
// cat and grass programs. The fixture runs the set-up from catwalk/ with stdout captured; one test
// examines that result, the other draws a single posed frame. A uniform keeps only its last
// written value, so after a draw the cat's model matrix belongs to the last part drawn, the rear
// left calf.
glm::vec3 uniformVec3(const Shader& shader, const char* name) {
    // GL writes nothing when the name has no location, so the result stays at -1, a value that no
    // case here expects.
    glm::vec3 value{-1.0f};
    glGetUniformfv(shader.id, glGetUniformLocation(shader.id, name), glm::value_ptr(value));
    return value;
}

glm::mat4 uniformMat4(const Shader& shader, const char* name) {
    glm::mat4 value{-1.0f};
    glGetUniformfv(shader.id, glGetUniformLocation(shader.id, name), glm::value_ptr(value));
    return value;
}

// The scene reads its files relative to catwalk/, as the program runs there.
class CatSceneGl : public GlContextTest {
protected:
    void SetUp() override {
        GlContextTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // looked for here before the directory changes.
        if (HasFatalFailure()) return;
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previousDirectory = cwd;
        ASSERT_EQ(chdir((sourceDir() + "/catwalk").c_str()), 0);
        testing::internal::CaptureStdout();
        setUpCatScene(scene);
        setUpOutput = testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        // gtest runs TearDown even after a fatal failure in SetUp, and the path is still empty if
        // that came before getcwd succeeded. The working directory belongs to the whole process,
        // so it must be put back for later tests.
        if (!previousDirectory.empty()) {
            EXPECT_EQ(chdir(previousDirectory.c_str()), 0);
        }
    }

    CatScene scene;
    std::string setUpOutput;
    std::string previousDirectory;
};

}  // namespace

TEST_F(CatSceneGl, SetUpImportsEveryModelSilentlyAndLeavesTheLightUniforms) {
    EXPECT_EQ(setUpOutput, "");
    // Fatal, because the loop below indexes partModels up to catJointCount.
    ASSERT_EQ(scene.partModels.size(), catJointCount);
    for (std::size_t k = 0; k < catJointCount; ++k) EXPECT_FALSE(scene.partModels[k].meshes.empty()) << k;
    EXPECT_FALSE(scene.grassModel->meshes.empty());
    EXPECT_NE(scene.catShader->id, scene.grassShader->id);

    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<unsigned int>(current), scene.grassShader->id);

    struct Case {
        const Shader& shader;
        const char* name;
        glm::vec3 value;
    };
    const Case cases[] = {
        {*scene.catShader,   "lightColor",  {1.0f, 1.0f, 1.0f}},
        {*scene.catShader,   "lightPos",    {10.0f, 10.0f, 10.0f}},
        {*scene.catShader,   "objectColor", {0.0f, 0.0f, 0.0f}},  // never set: the cat is textured
        {*scene.grassShader, "lightColor",  {1.0f, 1.0f, 1.0f}},
        {*scene.grassShader, "lightPos",    {10.0f, 10.0f, 10.0f}},
        {*scene.grassShader, "objectColor", grassColour},
    };
    // Black would not colour the grass: the shader then shows the mesh's own image.
    EXPECT_NE(grassColour, glm::vec3(0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tells a uniform that the linker dropped or that is misspelt apart from one holding a
        // wrong value.
        EXPECT_NE(glGetUniformLocation(c.shader.id, c.name), -1);
        EXPECT_EQ(uniformVec3(c.shader, c.name), c.value);
    }
}

TEST_F(CatSceneGl, DrawingSetsBothProgramsFromTheCameraAndPlacesTheLastPartAndTheGrass) {
    Camera camera = makeCatCamera();
    camera.zoom = 30.0f;
    CatPose pose;
    pose.bodyPosition = {0.5f, 0.2f, 0.0f};
    pose.worldAngles[jointIndex(CatJoint::RearBody)] = 12.0f;
    pose.worldAngles[jointIndex(CatJoint::RearLeftThigh)] = 40.0f;
    pose.worldAngles[jointIndex(CatJoint::RearLeftCalf)] = 70.0f;
    drawCatScene(scene, camera, pose);

    for (const Shader* shader : {&*scene.catShader, &*scene.grassShader}) {
        EXPECT_EQ(uniformMat4(*shader, "projection"), sceneProjection(30.0f));
        EXPECT_EQ(uniformMat4(*shader, "view"), camera.viewMatrix());
    }
    const glm::vec3 lastJoint = jointPositions(pose)[jointIndex(CatJoint::RearLeftCalf)];
    // The calf's 70 degrees are used as they stand, not added to the joints above it (12 + 40 + 70
    // = 122), because the pose holds world angles.
    EXPECT_EQ(uniformMat4(*scene.catShader, "model"), partModelMatrix(lastJoint, 70.0f));
    EXPECT_EQ(uniformMat4(*scene.grassShader, "model"), grassModelMatrix());
    EXPECT_EQ(uniformVec3(*scene.catShader, "objectColor"), glm::vec3(0.0f));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
