// ShaderFiles.cpp
// The file's modification time and size: one stat, nothing read.
#include "ShaderFiles.h"

#include <filesystem>
#include <system_error>

std::string fileStamp(const std::string& path) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) return {};
    const auto size = std::filesystem::file_size(path, error);
    return std::to_string(modified.time_since_epoch().count()) + ":" + std::to_string(error ? 0 : size);
}

void showShaderFiles(const std::vector<std::string>& /*paths*/) {}

void shaderRebuildStarts() {}

void shaderRebuildEnds() {}
