// FuzzInputs.h
// What a fuzzer's replay test runs: its seeds, then the inputs it found faults with.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Paths.h"

// The files of fuzz/<fuzzer>/corpus, then of fuzz/<fuzzer>/regressions, each sorted.
inline std::vector<std::filesystem::path> fuzzInputs(const std::string& fuzzer) {
    const std::filesystem::path folder = std::filesystem::path(sourceDir()) / "fuzz" / fuzzer;
    std::vector<std::filesystem::path> inputs = filesIn(folder / "corpus");
    const std::vector<std::filesystem::path> found = filesIn(folder / "regressions");
    inputs.insert(inputs.end(), found.begin(), found.end());
    return inputs;
}
