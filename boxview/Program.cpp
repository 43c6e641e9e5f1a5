// Program.cpp
// boxview: ten textured crates seen through a fly camera.
#include "CrateScene.h"
#include "ProgramEntry.h"

namespace {

// The crates' GL objects, which live as long as the shell runs.
struct Boxview {
    CrateScene crates;
    SceneHooks hooks(const Camera& camera) { return crateSceneHooks(crates, camera); }
};

}  // namespace

extern const ProgramEntry boxviewEntry =
    programEntry<Boxview, makeCrateCamera>("boxview", MissingMatrix::reportAndPause);
