// ShaderFiles.cpp, web build
// The page's copies of the shader files live in memory (MEMFS), where a
// modification time counts whole seconds: the stamp is the content itself,
// so that two edits within one second are both seen. The Shaders panel
// (page-shaders.js) learns the files and each rebuild through Module hooks.
#include "ShaderFiles.h"

#include <emscripten.h>

#include "RegularFile.h"
#include "Shader.h"

namespace {

EM_JS(void, callPageShaderFiles, (const char* paths), {
    if (Module['onShaderFiles']) Module['onShaderFiles'](UTF8ToString(paths).split('\n'));
});

EM_JS(void, callPageShaderRebuild, (bool ended), {
    var hook = Module[ended ? 'onShaderRebuildEnd' : 'onShaderRebuildStart'];
    if (hook) hook();
});

}  // namespace

std::string fileStamp(const std::string& path) {
    const auto content = readRegularFile(path.c_str(), maxShaderFileBytes);
    return content ? "file:" + *content : std::string();
}

void showShaderFiles(const std::vector<std::string>& paths) {
    if (paths.empty()) return;  // a page of a program without shaders has an empty panel
    std::string lines;
    for (const std::string& path : paths) lines += (lines.empty() ? "" : "\n") + path;
    callPageShaderFiles(lines.c_str());
}

void shaderRebuildStarts() {
    callPageShaderRebuild(false);
}

void shaderRebuildEnds() {
    callPageShaderRebuild(true);
}
