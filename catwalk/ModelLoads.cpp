// ModelLoads.cpp
#include "ModelLoads.h"

#include <functional>
#include <utility>

namespace {

// The tasks keep the order of paths, so that a task's index is also the index of its path and of
// its slot.
std::vector<std::function<void()>> importTasks(const std::vector<std::string>& paths,
                                               std::vector<std::optional<ModelImport>>& imports,
                                               const std::function<bool(long long)>& admit) {
    std::vector<std::function<void()>> tasks;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The path and admit are copied into the task, but the slot is held by address: imports
        // must not be resized while a task can run.
        tasks.emplace_back([path = paths[i], &import = imports[i], admit] {
            import.emplace(path);
            import->decodeImages(admit);
        });
    }
    return tasks;
}

}  // namespace

// The tasks use imports and bytesAhead, so both are ready before workers is built.
ModelLoads::ModelLoads(const std::vector<std::string>& paths, long long pixelBytesAhead)
    : imports(paths.size()),
      bytesAhead(pixelBytesAhead),
      workers(importTasks(paths, imports, [this](long long bytes) { return takeBytes(bytes); }), importThreads) {}

bool ModelLoads::takeBytes(long long bytes) {
    long long left = bytesAhead.load();
    while (bytes <= left) {
        // A failed exchange loads the current value into left, so the loop tests the bound afresh
        // before it tries again.
        if (bytesAhead.compare_exchange_weak(left, left - bytes)) return true;
    }
    return false;
}

Model ModelLoads::model(std::size_t index, TextureBudget& budget) {
    workers.waitFor(index);
    ModelImport imported = std::move(*imports[index]);
    imports[index].reset();
    // Asked before the import is moved into the model.
    const long long admitted = imported.admittedPixelBytes();
    Model made(std::move(imported), budget);
    bytesAhead += admitted;  // its pixels are freed: the textures hold them now
    return made;
}
