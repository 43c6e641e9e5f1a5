// Program.cpp
// catwalk: an articulated cat on grass, posed by hand or walking, seen through a fly camera.
#include "CatScene.h"
#include "ProgramEntry.h"

namespace {

// Both outlive the shell: the models are freed after glfwTerminate.
struct Catwalk {
    CatScene cat;
    CatPoseControl pose;
    SceneHooks hooks(const Camera& camera) { return catSceneHooks(cat, pose, camera); }
};

}  // namespace

extern const ProgramEntry catwalkEntry = programEntry<Catwalk, makeCatCamera>("catwalk");
