// ModelLoads.h
// Model files imported, and their images decoded, side by side on worker
// threads, while the thread of the GL context builds the shaders; that thread
// then makes each model's GL objects in turn, in the order of the paths.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Model.h"
#include "WorkerPool.h"

// How many threads import at once: two end catwalk's imports and decodes
// while the window is made and the shaders are built; each more
// thread adds its own import's memory to the peak, and little speed.
constexpr std::size_t importThreads = 2;

class ModelLoads {
public:
    // Starts the imports at once. The images decoded ahead of their textures
    // hold at most pixelBytesAhead at any time; an image past that is decoded
    // when its model is made.
    explicit ModelLoads(const std::vector<std::string>& paths, long long pixelBytesAhead = maxTextureBytesInAll);

    // The model of paths[index], once its import has ended, made with its
    // GL objects and its messages said, its textures spending from budget;
    // each index once. Needs the GL context.
    Model model(std::size_t index, TextureBudget& budget = programTextureBudget());

private:
    bool takeBytes(long long bytes);

    std::vector<std::optional<ModelImport>> imports;  // each written by its own task alone
    std::atomic<long long> bytesAhead;
    WorkerPool workers;  // last: ended first, before what its tasks write
};
