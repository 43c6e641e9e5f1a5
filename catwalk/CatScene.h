// CatScene.h
// catwalk's scene: the thirteen part models placed through the joint tree,
// drawn with one program, and the stretched grass drawn with a second.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CatCamera.h"
#include "CatPose.h"
#include "Model.h"
#include "ModelLoads.h"
#include "Shader.h"
#include "Shell.h"

// The files the scene reads, relative to catwalk/: both programs are built
// from the one shader pair; each part's model file lies in catModelDirectory.
constexpr const char* catVertexShaderPath = "../include/shader/1.model_loading.vs";
constexpr const char* catFragmentShaderPath = "../include/shader/1.model_loading.fs";
constexpr const char* catModelDirectory = "../model/cat/";
constexpr const char* grassModelPath = "../model/grass/grass.obj";

// The fourteen model paths in import order: each part's in CatJoint order (the
// leg files twice), then the grass.
std::vector<std::string> catSceneModelPaths();

// The scene's GL objects, owned by the entry function so that the models
// outlive the shell and are freed after glfwTerminate (freeing them makes no GL call).
struct CatScene {
    std::optional<Shader> catShader;
    std::optional<Shader> grassShader;
    std::vector<Model> partModels;  // in CatJoint order
    std::optional<Model> grassModel;
    std::optional<ModelLoads> loads;  // the fourteen imports, from their start to set-up's end
};

constexpr glm::vec3 lightPosition{10.0f, 10.0f, 10.0f};
// The grass program's "objectColor": the grass is drawn in this colour, lit.
constexpr glm::vec3 grassColour{0.0f, 1.0f, 0.0f};

// Starts the fourteen imports on worker threads; needs no GL context.
void startCatSceneLoads(CatScene& scene);

// Builds both programs, makes the fourteen models (starting their imports
// first, unless startCatSceneLoads has) and sets the light uniforms. Needs a
// current GL context; paths are relative to catwalk/.
void setUpCatScene(CatScene& scene);

// Sets the light and colour uniforms of both programs, once per build of them.
void setLightUniforms(const CatScene& scene);

// Sets both programs' projection and view, then draws each part at its joint
// and the grass.
void drawCatScene(const CatScene& scene, const Camera& camera, const CatPose& pose);

// The shell hooks of catwalk: the pose keys after the shared ones, the walk
// step as the update, and the drawing.
SceneHooks catSceneHooks(CatScene& scene, CatPoseControl& poseControl, const Camera& camera);
