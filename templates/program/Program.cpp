// Program.cpp
// newprogram: a cube turning in the light, seen through a fly camera.
#include "CubeScene.h"
#include "ProgramEntry.h"

namespace {

// The cube's GL objects and its turn, which live as long as the shell runs.
struct Newprogram {
    newprogram::CubeScene scene;
    SceneHooks hooks(const Camera& camera) { return newprogram::cubeSceneHooks(scene, camera); }
};

}  // namespace

extern const ProgramEntry newprogramEntry = programEntry<Newprogram, newprogram::makeCubeCamera>("newprogram");
