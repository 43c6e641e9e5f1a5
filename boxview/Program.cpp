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

// A matrix the shader lacks is reported; on a console the program waits for
// Enter, once for each such name.
extern const ProgramEntry boxviewEntry = programEntry<Boxview, makeCrateCamera>("boxview", true);
