// capture.cpp
// Runs the program a timeline names (any of programs.txt) through its entry
// function and the real shell, deterministically: a fixed frame time and a
// scripted timeline of held keys, cursor turns and scrolls, saving chosen
// frames as PNG pictures.
// Usage: capture <timeline file> <output dir> [repository root]
#include <glad/gl.h>
#include <GLFW/glfw3.h>
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "ProgramTable.h"
#include "Timeline.h"

namespace {

// Writes the frame just drawn (the back buffer, before the swap) top row first,
// as RGB, at the framebuffer's size (larger than the window on a screen of
// more pixels per point, as a page's can be). It is read as RGBA, the one
// format WebGL2 always reads back.
bool saveFrame(GLFWwindow* window, const std::string& path) {
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    const size_t pixelCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<unsigned char> rgba(pixelCount * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<unsigned char> rgb(pixelCount * 3);
    for (size_t i = 0; i < pixelCount; ++i) {
        for (size_t c = 0; c < 3; ++c) rgb[3 * i + c] = rgba[4 * i + c];
    }
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

// Plays the timeline: which span each frame belongs to, and what it holds.
class TimelinePlayer {
public:
    TimelinePlayer(const Timeline& timeline, Camera& camera, std::string outputDir)
        : timeline(timeline), camera(camera), outputDir(std::move(outputDir)) {}

    FrameDriver driver() {
        FrameDriver d;
        d.timer = [this] { return startFrame(); };
        d.keyHeld = [this](int key) { return span() != nullptr && contains(span()->heldKeys, key); };
        d.afterDraw = [this](GLFWwindow* window) { endFrame(window); };
        d.ignoreWindowInput = true;  // turns and scrolls come from the timeline alone
        return d;
    }

    bool failed() const { return writeFailed; }

private:
    const TimelineSpan* span() const {
        return spanIndex < timeline.spans.size() ? &timeline.spans[spanIndex] : nullptr;
    }

    static bool contains(const std::vector<int>& keys, int key) {
        for (int k : keys) {
            if (k == key) return true;
        }
        return false;
    }

    double startFrame() {
        if (frameInSpan == 0 && span() != nullptr) {
            // What the cursor and scroll callbacks would have done in the previous poll.
            if (span()->turnX != 0 || span()->turnY != 0) camera.look(span()->turnX, span()->turnY, true);
            if (span()->scroll != 0) camera.zoomBy(span()->scroll);
        }
        ++frame;
        return frame * timeline.frameSeconds;
    }

    void endFrame(GLFWwindow* window) {
        const TimelineSpan* current = span();
        if (current != nullptr && !current->savePrefix.empty() && frameInSpan % current->saveEvery == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "-%04d.png", frame - 1);
            const std::string path = outputDir + "/" + current->savePrefix + name;
            if (!saveFrame(window, path)) writeFailed = true;
        }
        if (current != nullptr && ++frameInSpan == current->frames) {
            frameInSpan = 0;
            ++spanIndex;
        }
        if (span() == nullptr) glfwSetWindowShouldClose(window, GLFW_TRUE);
    }

    const Timeline& timeline;
    Camera& camera;
    std::string outputDir;
    size_t spanIndex = 0;
    int frameInSpan = 0;
    int frame = 0;
    bool writeFailed = false;
};

int capture(const ProgramEntry& program, const Timeline& timeline, const std::string& outputDir) {
    Camera camera = program.startCamera();
    TimelinePlayer player(timeline, camera, outputDir);
    const int status = program.run(camera, player.driver());
    return player.failed() ? 1 : status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <timeline file> <output dir> [repository root]\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1]);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const std::optional<Timeline> timeline = parseTimeline(text.str(), error);
    if (!file || !timeline) {
        std::fprintf(stderr, "%s: %s\n", argv[1], file ? error.c_str() : "cannot read");
        return 2;
    }
    const ProgramEntry* program = findProgram(timeline->program);
    if (program == nullptr) {
        std::fprintf(stderr, "unknown program %s\n", timeline->program.c_str());
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path outputDir = fs::absolute(argv[2]);
    fs::create_directories(outputDir);
    // The scenes read their files relative to the program's own working directory.
    const fs::path root = argc == 4 ? fs::path(argv[3]) : fs::path(KELVARA_SOURCE_DIR);
    fs::current_path(root / timeline->program);
    return capture(*program, *timeline, outputDir.string());
}
