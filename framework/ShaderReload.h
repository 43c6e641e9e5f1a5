// ShaderReload.h
// Live shaders: before each frame the shell asks whether a scene's shader
// files changed, and builds the programs made from them again. A change that
// fails to compile or link is reported as at start-up and the program that
// worked stays, so the picture never goes black in the middle of an edit.
#pragma once

#include <string>
#include <vector>

#include "Shader.h"
#include "ShaderWatch.h"

// One program of a scene and the files it is built from.
struct ShaderSource {
    Shader* shader;
    std::string vertexPath;
    std::string fragmentPath;
};

class ShaderReload {
public:
    explicit ShaderReload(std::vector<ShaderSource> sources, StampOf stampOf = fileStamp);

    // At frame time now, when the watch sees a changed file, builds every
    // program made from one again. True when one of them now runs a new build,
    // whose uniforms then hold their defaults until the scene sets them.
    bool rebuildChanged(double now);

    // Every file watched, each once, in the order the sources name them.
    const std::vector<std::string>& files() const { return watch.files(); }

private:
    std::vector<ShaderSource> sources;
    ShaderWatch watch;
};

// The files of all sources, vertex before fragment, in order.
std::vector<std::string> shaderSourceFiles(const std::vector<ShaderSource>& sources);
