// CatScene.cpp
#include "CatScene.h"

#include "CatPlacement.h"
#include "Projection.h"

std::vector<std::string> catSceneModelPaths() {
    std::vector<std::string> paths;
    for (const CatJointSpec& joint : catJoints) paths.push_back(std::string(catModelDirectory) + joint.modelFile);
    paths.push_back(grassModelPath);
    return paths;
}

void startCatSceneLoads(CatScene& scene) {
    scene.loads.emplace(catSceneModelPaths());
}

// Set-up, once before the first frame: two programs from one shader pair, so
// that each keeps its own uniform values. The models are imported meanwhile.
void setUpCatScene(CatScene& scene) {
    if (!scene.loads) startCatSceneLoads(scene);
    scene.catShader.emplace(catVertexShaderPath, catFragmentShaderPath);
    scene.grassShader.emplace(catVertexShaderPath, catFragmentShaderPath);

    // Import messages come out in this order: the parts, then the grass.
    scene.partModels.reserve(catJointCount);
    for (std::size_t k = 0; k < catJointCount; ++k) scene.partModels.push_back(scene.loads->model(k));
    scene.grassModel.emplace(scene.loads->model(catJointCount));
    scene.loads.reset();

    setLightUniforms(scene);
}

void setLightUniforms(const CatScene& scene) {
    // The light, set once and again after a rebuild: uniforms keep their values until set again.
    // The cat's program keeps "objectColor" at (0, 0, 0): its colour comes from its texture.
    scene.catShader->use();
    scene.catShader->setVec3("lightColor", 1.0f, 1.0f, 1.0f);
    scene.catShader->setVec3("lightPos", lightPosition);

    scene.grassShader->use();
    scene.grassShader->setVec3("objectColor", grassColour.r, grassColour.g, grassColour.b);
    scene.grassShader->setVec3("lightColor", 1.0f, 1.0f, 1.0f);
    scene.grassShader->setVec3("lightPos", lightPosition);
}

// Draw, every frame after the clear: each part at its joint, then the grass.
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

// The per-frame update is the pose's: the keys and the walk step change it,
// the drawing only reads it.
SceneHooks catSceneHooks(CatScene& scene, CatPoseControl& poseControl, const Camera& camera) {
    SceneHooks hooks;
    hooks.prepare = [&scene] { startCatSceneLoads(scene); };
    hooks.setUp = [&scene] { setUpCatScene(scene); };
    hooks.handleKeys = [&poseControl](const KeyHeld& held, float frameDelta) {
        handlePoseKeys(poseControl, held, frameDelta);
    };
    hooks.update = [&poseControl](float /*frameDelta*/) { walkStep(poseControl); };  // a step per frame
    hooks.draw = [&scene, &poseControl, &camera] { drawCatScene(scene, camera, poseControl.pose); };
    hooks.shaders = [&scene] {
        return std::vector<ShaderSource>{{&*scene.catShader, catVertexShaderPath, catFragmentShaderPath},
                                         {&*scene.grassShader, catVertexShaderPath, catFragmentShaderPath}};
    };
    hooks.shadersRebuilt = [&scene] { setLightUniforms(scene); };
    return hooks;
}
