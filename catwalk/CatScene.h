// CatScene.h
// catwalk's scene: the thirteen part models placed through the joint tree,
// drawn with one program, and the stretched grass drawn with a second.
#pragma once

#include <optional>
#include <vector>

#include "CatPose.h"
#include "Camera.h"
#include "Model.h"
#include "Shader.h"
#include "Shell.h"

// Owned by the entry function, so that the models outlive the shell and are
// freed after glfwTerminate (freeing them makes no GL call).
struct CatScene {
    std::optional<Shader> catShader;
    std::optional<Shader> grassShader;
    std::vector<Model> partModels;  // in CatJoint order
    std::optional<Model> grassModel;
};

constexpr glm::vec3 lightPosition{10.0f, 10.0f, 10.0f};

// Builds both programs, imports the fourteen models and sets the light
// uniforms. Needs a current GL context; paths are relative to catwalk/.
void setUpCatScene(CatScene& scene);

// Sets both programs' projection and view, then draws each part at its joint
// and the grass.
void drawCatScene(const CatScene& scene, const Camera& camera, const CatPose& pose);

// catwalk's camera as the program starts: above and to the right, looking down at the cat.
Camera makeCatCamera();

// The shell hooks of catwalk: the pose keys after the shared ones, and each
// frame the walk step before the drawing.
Scene catSceneHooks(CatScene& scene, CatPoseControl& poseControl, const Camera& camera);
