// CatScene.cpp
#include "CatScene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "CatPlacement.h"

namespace {

constexpr const char* vertexShaderPath = "../include/shader/1.model_loading.vs";
constexpr const char* fragmentShaderPath = "../include/shader/1.model_loading.fs";
const std::string catModelDirectory = "../model/cat/";

// Sets the matrices of the current program that change with the camera.
void setCameraMatrices(const Shader& shader, const Camera& camera) {
    const glm::mat4 projection = glm::perspective(glm::radians(camera.zoom), projectionAspect, 0.1f, 100.0f);
    shader.setMat4("projection", projection);
    shader.setMat4("view", camera.viewMatrix());
}

}  // namespace

void setUpCatScene(CatScene& scene) {
    scene.catShader.emplace(vertexShaderPath, fragmentShaderPath);
    scene.grassShader.emplace(vertexShaderPath, fragmentShaderPath);

    // Import messages come out in this order: the parts, then the grass.
    scene.partModels.reserve(catJointCount);
    for (const CatJointSpec& joint : catJoints) scene.partModels.emplace_back(catModelDirectory + joint.modelFile);
    scene.grassModel.emplace("../model/grass/grass.obj");

    // The cat's program keeps "objectColor" at (0, 0, 0): its colour comes from its texture.
    scene.catShader->use();
    scene.catShader->setVec3("lightColor", 1.0f, 1.0f, 1.0f);
    scene.catShader->setVec3("lightPos", lightPosition);

    scene.grassShader->use();
    scene.grassShader->setVec3("objectColor", 0.0f, 1.0f, 0.0f);
    scene.grassShader->setVec3("lightColor", 1.0f, 1.0f, 1.0f);
    scene.grassShader->setVec3("lightPos", lightPosition);
}

void drawCatScene(const CatScene& scene, const Camera& camera, const CatPose& pose) {
    scene.catShader->use();
    setCameraMatrices(*scene.catShader, camera);
    const JointPositions joints = jointPositions(pose);
    for (std::size_t k = 0; k < catJointCount; ++k) {
        scene.catShader->setMat4("model", partModelMatrix(joints[k], pose.worldAngles[k]));
        scene.partModels[k].draw(*scene.catShader);
    }

    scene.grassShader->use();
    setCameraMatrices(*scene.grassShader, camera);
    scene.grassShader->setMat4("model", grassModelMatrix());
    scene.grassModel->draw(*scene.grassShader);
}

Camera makeCatCamera() {
    return Camera({2.5f, 1.25f, 5.0f}, {0.0f, 1.0f, 0.0f}, -115.0f, -20.0f, catCameraSettings);
}

Scene catSceneHooks(CatScene& scene, CatPoseControl& poseControl, const Camera& camera) {
    Scene hooks;
    hooks.setUp = [&scene] { setUpCatScene(scene); };
    hooks.handleKeys = [&poseControl](const KeyHeld& held, float frameDelta) {
        handlePoseKeys(poseControl, held, frameDelta);
    };
    hooks.draw = [&scene, &poseControl, &camera] {
        walkStep(poseControl);
        drawCatScene(scene, camera, poseControl.pose);
    };
    return hooks;
}
