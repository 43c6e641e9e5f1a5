// ShaderReload.cpp
#include "ShaderReload.h"

#include <algorithm>
#include <utility>

// Once a frame, asks the watch which files changed and rebuilds in place the programs made from
// them. A file shared by two programs is stamped once, yet its change rebuilds both.
std::vector<std::string> shaderSourceFiles(const std::vector<ShaderSource>& sources) {
    std::vector<std::string> files;
    for (const ShaderSource& source : sources) {
        files.push_back(source.vertexPath);
        files.push_back(source.fragmentPath);
    }
    return files;
}

// The member sources is declared before watch, so it is filled when the watch reads it; the
// parameter has been moved from, hence this->.
ShaderReload::ShaderReload(std::vector<ShaderSource> sources, StampOf stampOf)
    : sources(std::move(sources)), watch(shaderSourceFiles(this->sources), std::move(stampOf)) {}

bool ShaderReload::rebuildChanged(double now) {
    const std::vector<std::string> changed = watch.changedFiles(now);
    if (changed.empty()) return false;
    const auto isChanged = [&changed](const std::string& file) {
        return std::find(changed.begin(), changed.end(), file) != changed.end();
    };
    bool rebuilt = false;
    shaderRebuildStarts();
    for (ShaderSource& source : sources) {
        if (!isChanged(source.vertexPath) && !isChanged(source.fragmentPath)) continue;
        // A failed build leaves the flag as it was, so one success among failures still returns
        // true.
        if (source.shader->rebuild(source.vertexPath.c_str(), source.fragmentPath.c_str())) rebuilt = true;
    }
    shaderRebuildEnds();
    return rebuilt;
}
