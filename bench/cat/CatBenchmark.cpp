// CatBenchmark.cpp
// catwalk's figures, run from catwalk/ so that its files are found:
//   cat_benchmark [steady frames]   frame time beside an empty frame, and the
//                                   scene's set-up beside the bare imports and
//                                   image decodes of the same files
//   cat_benchmark soak <minutes>    the gait running for that long, resident
//                                   memory at the start and the end
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <GLFW/glfw3.h>
#include <stb_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CatScene.h"
#include "FrameBenchmark.h"
#include "ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// What set-up cannot avoid: each file imported with the same flags and each
// material image decoded, without building anything from them.
void bareImportsAndDecodes(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        Assimp::Importer importer;
        const aiScene* scene = importer.ReadFile(file.c_str(), modelImportFlags);
        if (scene == nullptr) continue;
        const std::string directory = file.substr(0, file.find_last_of('/'));
        for (unsigned int m = 0; m < scene->mNumMaterials; ++m) {
            for (const MaterialTextureKind& entry : materialTextureKinds) {
                for (unsigned int t = 0; t < scene->mMaterials[m]->GetTextureCount(entry.type); ++t) {
                    aiString path;
                    scene->mMaterials[m]->GetTexture(entry.type, t, &path);
                    int width, height, channels;
                    stbi_image_free(stbi_load((directory + "/" + path.C_Str()).c_str(), &width, &height, &channels, 0));
                }
            }
        }
    }
}

// Set-up beside the bare work, alternating, several times, in one GL context.
void measureSetUp(int repeats) {
    std::vector<double> setUpSeconds, bareSeconds;
    const std::vector<std::string> files = catSceneModelPaths();
    Camera camera = makeCatCamera();
    SceneHooks scene;
    scene.setUp = [&] {
        for (int i = 0; i < repeats; ++i) {
            auto start = Clock::now();
            bareImportsAndDecodes(files);
            bareSeconds.push_back(secondsSince(start));
            CatScene cat;  // its GL objects stay behind; only its memory is freed
            start = Clock::now();
            setUpCatScene(cat);
            setUpSeconds.push_back(secondsSince(start));
        }
    };
    FrameDriver driver;
    driver.keyHeld = [](int) { return false; };
    driver.ignoreWindowInput = true;
    driver.afterDraw = [](GLFWwindow* window) { glfwSetWindowShouldClose(window, GLFW_TRUE); };
    runShell(camera, scene, driver);
    std::printf("scene set-up   median %8.1f ms over %d runs\n", 1000 * median(setUpSeconds), repeats);
    std::printf("bare imports   median %8.1f ms (14 imports and their image decodes)\n", 1000 * median(bareSeconds));
    printRatio("set-up / bare imports (target 1.25)", median(setUpSeconds), median(bareSeconds));
}

void soak(double minutes) {
    Camera camera = makeCatCamera();
    CatScene cat;
    CatPoseControl pose;
    pose.gaitActive = true;
    const auto start = Clock::now();
    long startKilobytes = 0;
    long frames = 0;
    FrameDriver driver;
    driver.keyHeld = [](int) { return false; };
    driver.ignoreWindowInput = true;
    driver.afterDraw = [&](GLFWwindow* window) {
        ++frames;
        if (frames == 60) {
            startKilobytes = residentKilobytes();
            std::printf("after %ld frames: resident %ld kB\n", frames, startKilobytes);
            std::fflush(stdout);
        }
        if (secondsSince(start) > minutes * 60) glfwSetWindowShouldClose(window, GLFW_TRUE);
    };
    runShell(camera, catSceneHooks(cat, pose, camera), driver);
    const long endKilobytes = residentKilobytes();
    std::printf("after %ld frames (%.1f minutes): resident %ld kB (%+ld kB), peak %ld kB, body at x %.1f\n", frames,
                secondsSince(start) / 60, endKilobytes, endKilobytes - startKilobytes, peakResidentKilobytes(),
                pose.pose.bodyPosition.x);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "soak") {
        soak(std::atof(argv[2]));
        return 0;
    }
    const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
    Camera camera = makeCatCamera();
    CatScene cat;
    CatPoseControl pose;
    measureBesideEmptyFrame("cat", camera, catSceneHooks(cat, pose, camera), frames, 1.5);
    measureSetUp(5);
    return 0;
}
