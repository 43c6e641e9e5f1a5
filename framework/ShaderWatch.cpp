// ShaderWatch.cpp
#include "ShaderWatch.h"

#include <algorithm>
#include <utility>

// Keeps watched and stamps as parallel lists and reports a file when its stamp differs from the
// stored one, which it then replaces, so one change is reported once.
ShaderWatch::ShaderWatch(const std::vector<std::string>& files, StampOf stampOf) : stampOf(std::move(stampOf)) {
    for (const std::string& file : files) {
        if (std::find(watched.begin(), watched.end(), file) != watched.end()) continue;
        watched.push_back(file);
        stamps.push_back(this->stampOf(file));
    }
}

std::vector<std::string> ShaderWatch::changedFiles(double now) {
    // After a look at 1.0, a call at 1.2 returns nothing and one at 1.25 looks again.
    if (lastLook && now >= *lastLook && now - *lastLook < checkInterval) return {};
    lastLook = now;
    std::vector<std::string> changed;
    for (std::size_t k = 0; k < watched.size(); ++k) {
        std::string stamp = stampOf(watched[k]);
        if (stamp == stamps[k]) continue;
        stamps[k] = std::move(stamp);
        changed.push_back(watched[k]);
    }
    return changed;
}
