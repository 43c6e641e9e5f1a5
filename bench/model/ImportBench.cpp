// ImportBench.cpp
// Import time of a large textured OBJ through Model beside assimp's bare
// ReadFile of the same file with the same flags, run alternately in one
// process on a hidden GL 3.3 core context. Prints each run, the medians and
// ranges, and the ratio within each run summarised.
// Usage: bench_model_import [model.obj] [runs]   (needs an X server: xvfb-run)
#include <glad/gl.h>
#include <GLFW/glfw3.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HiddenGlContext.h"
#include "Model.h"
#include "RunFigures.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The bare import: importer, ReadFile, and the scene freed with the importer.
double timeBareReadFile(const std::string& path, unsigned int* triangles) {
    const Clock::time_point start = Clock::now();
    {
        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(path.c_str(), modelImportFlags);
        if (scene == nullptr) {
            std::fprintf(stderr, "cannot import %s: %s\n", path.c_str(), importer.GetErrorString());
            std::exit(1);
        }
        *triangles = 0;
        for (unsigned int i = 0; i < scene->mNumMeshes; ++i) *triangles += scene->mMeshes[i]->mNumFaces;
    }
    return millisecondsSince(start);
}

// The whole Model: import, conversion, image decoding and the GL uploads, finished.
double timeModel(const std::string& path) {
    const Clock::time_point start = Clock::now();
    const Model model(path);
    glFinish();
    const double elapsed = millisecondsSince(start);
    for (const Mesh& mesh : model.meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.elementBuffer);
    }
    for (const Texture& texture : model.loadedTextures) glDeleteTextures(1, &texture.glName);
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : KELVARA_BIG_MODEL;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

    GLFWwindow* window = createHiddenGlContext("Kelvara bench");
    if (window == nullptr) {
        std::fprintf(stderr, "no OpenGL 3.3 core context: is DISPLAY set?\n");
        return 1;
    }

    printMachineState();
    unsigned int triangles = 0;
    timeBareReadFile(path, &triangles);  // warm the file cache and the allocator
    timeModel(path);
    RunFigures figures;
    for (int run = 0; run < runs; ++run) {
        figures.add("bare ReadFile", timeBareReadFile(path, &triangles));
        figures.add("Model", timeModel(path));
        figures.endRun();
    }
    std::printf("model: %s (%u triangles); bare ReadFile: Assimp::Importer::ReadFile with the same flags;\n"
                "Model: import, conversion, image decode and GL uploads, finished\n", path.c_str(), triangles);
    figures.printSummary();
    figures.printRatio("Model", "bare ReadFile", 1.10);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
