// FuzzerSetUp.h
// What every fuzzer does once before its first input.
#pragma once

#include <string>

// Makes a hidden GL 3.3 core context current, or ends the process saying
// why; creates a folder of this worker process's own, named folderPrefix and
// the process id, under the temporary directory; and silences standard
// output, where the loaders' failure messages would drown the fuzzer's own.
// Returns the folder.
std::string setUpFuzzer(const std::string& folderPrefix);
