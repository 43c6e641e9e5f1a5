// StartupBenchmark.cpp
// Start-up as a user sees it: each probe is a fresh process, timed from just
// before its exec to its start-up stamp (for the programs, right after their
// first swapped frame). The probes run in turn, several rounds, so that all
// of them meet the same load on the machine: the empty GLFW program, boxview
// and catwalk, and beside each program a bare process that only decodes its
// images and imports its models. Each GL probe starts both with the shader
// cache that earlier starts filled and with an empty one (a cold start).
// Peak resident memory is each process's own, up to its stamp.
// Usage: startup_benchmark [runs]   (needs an X server: xvfb-run)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RunFigures.h"
#include "StartupStamp.h"

namespace {

struct Probe {
    const char* name;              // of its figures: "<name> start-up" and "<name> peak memory"
    const char* binary;            // under the build tree's bench/
    const char* workingDirectory;  // under the source tree
    bool usesGl;                   // then also started with an empty shader cache: "<name> cold start-up"
};

// "bare" is a process that only decodes the program's images and imports its models.
constexpr Probe probes[] = {
    {"empty", "startup/empty_first_frame", "boxview", true},
    {"boxview bare", "boxview/crate_bare_loads", "boxview", false},
    {"boxview", "startup/boxview_first_frame", "boxview", true},
    {"catwalk bare", "cat/cat_bare_loads", "catwalk", false},
    {"catwalk", "startup/catwalk_first_frame", "catwalk", true},
};

// Mesa keeps the shaders it compiles (llvmpipe's among them) in a cache on
// disk that every later start of any program reads. A cold start, as the
// first one after installing or after a shader change, gets an empty one.
class EmptyShaderCache {
public:
    EmptyShaderCache() {
        char pattern[] = "/tmp/kelvara-shader-cache-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path = pattern;
    }
    ~EmptyShaderCache() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    EmptyShaderCache(const EmptyShaderCache&) = delete;
    EmptyShaderCache& operator=(const EmptyShaderCache&) = delete;

    std::string path;
};

struct ProbeRun {
    long long startNanoseconds = 0;
    std::string output;
    int status = -1;
};

// Starts the probe in its working directory, with the given shader cache
// (none: the user's own), and collects its standard output until it exits.
ProbeRun runProbe(const Probe& probe, const std::string& shaderCache) {
    const std::string binary = std::string(KELVARA_BENCH_BINARY_DIR) + "/" + probe.binary;
    const std::string directory = std::string(KELVARA_SOURCE_DIR) + "/" + probe.workingDirectory;
    ProbeRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    run.startNanoseconds = monotonicNanoseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        if (chdir(directory.c_str()) != 0) _exit(126);
        if (!shaderCache.empty()) setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
        execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buffer[4096];
    ssize_t length;
    while ((length = read(fds[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(length));
    close(fds[0]);
    if (pid > 0) waitpid(pid, &run.status, 0);
    return run;
}

// One start: adds "<name><figure>" (and, with the user's shader cache, the
// peak memory) to the run's figures; false, with what the probe printed, when
// it failed or printed no stamp.
bool measureStart(const Probe& probe, const std::string& shaderCache, RunFigures* figures, const char* figure) {
    const ProbeRun run = runProbe(probe, shaderCache);
    const auto stamp = findStartupStamp(run.output);
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0 || !stamp) {
        std::fprintf(stderr, "%s%s (%s) failed to start: is DISPLAY set to an X server?\n", run.output.c_str(),
                     probe.name, probe.binary);
        return false;
    }
    if (figures != nullptr) {
        const std::string name = probe.name;
        figures->add(name + figure, static_cast<double>(stamp->monotonicNanoseconds - run.startNanoseconds) / 1e6);
        if (shaderCache.empty()) {
            figures->add(name + " peak memory", static_cast<double>(stamp->peakResidentKilobytes) / 1024, "MiB");
        }
    }
    return true;
}

// The probe's start-up, and for a GL probe its cold start-up too.
bool measureProbe(const Probe& probe, RunFigures* figures) {
    if (!measureStart(probe, "", figures, " start-up")) return false;
    if (!probe.usesGl) return true;
    const EmptyShaderCache cache;
    return measureStart(probe, cache.path, figures, " cold start-up");
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    printMachineState();
    std::printf("start-up: from exec to the first swapped frame, with the shader cache that earlier starts filled;\n"
                "cold start-up: the same with an empty shader cache; bare: from exec to the end of the same image\n"
                "decodes and model imports, without a window; peak memory: each process's peak resident set by then\n");
    // One round first, not counted, so that every file read is in the page
    // cache and the shader cache holds what the programs compile.
    for (const Probe& probe : probes) {
        if (!measureProbe(probe, nullptr)) return 1;
    }
    RunFigures figures;
    for (int run = 0; run < runs; ++run) {
        for (const Probe& probe : probes) {
            if (!measureProbe(probe, &figures)) return 1;
        }
        figures.endRun();
    }
    figures.printSummary();
    figures.printRatio("catwalk start-up", "empty start-up", 2);
    figures.printRatio("catwalk cold start-up", "empty cold start-up", 3);
    figures.printRatio("boxview start-up", "empty start-up");
    figures.printRatio("boxview cold start-up", "empty cold start-up");
    figures.printRatio("catwalk start-up", "catwalk bare start-up");
    return 0;
}
