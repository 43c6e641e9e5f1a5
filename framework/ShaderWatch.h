// ShaderWatch.h
// Notices when shader files change: a few times a second of the frame clock it
// compares each file's stamp with the one it had, so that a saved edit shows
// in the next frame without a restart, and no frame reads a file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShaderFiles.h"

using StampOf = std::function<std::string(const std::string& path)>;

class ShaderWatch {
public:
    // Seconds of the frame clock between two looks at the stamps.
    static constexpr double checkInterval = 0.25;

    // Takes every file's stamp now; a file named twice is watched once.
    explicit ShaderWatch(const std::vector<std::string>& files, StampOf stampOf = fileStamp);

    // The files whose stamp differs from the last one seen, when a look is due
    // at frame time now (the first call, checkInterval after the last look, or
    // a clock that went back); none otherwise.
    std::vector<std::string> changedFiles(double now);

    const std::vector<std::string>& files() const { return watched; }

private:
    std::vector<std::string> watched;
    std::vector<std::string> stamps;
    StampOf stampOf;
    std::optional<double> lastLook;
};
