// AppRun.cpp
#include "AppRun.h"

#include "Paths.h"
#include "StillPicture.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void sleepSeconds(double s) {
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

}  // namespace

// An empty KELVARA_WINE counts as unset, so the fallback path is used then too.
std::string wineLoader() {
    const char* wine = std::getenv("KELVARA_WINE");
    return wine != nullptr && *wine != '\0' ? wine : "/usr/lib/wine/wine64";
}

// The result is empty both when the command prints nothing and when popen fails, and the exit
// status is dropped, so callers can only judge by the text. pclose waits for the shell to end, so
// an xdotool command run through here has finished on return.
std::string commandOutput(const std::string& command) {
    std::string result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) result += buffer;
    pclose(pipe);
    return result;
}

bool knownWineDifference(const char* difference) {
    if (windowsProgramsDir().empty()) return false;
    std::cout << "Under Wine: " << difference << std::endl;
    ::testing::Test::RecordProperty("wine_difference", difference);
    return true;
}

// The parent returns right after the fork without learning whether the program started: a failed
// chdir or execl shows up only later, as exit code 126 or 127 from waitForExit.
AppProcess::AppProcess(const XServer& server, const std::string& binary, const std::string& workingDirectory,
                       const StartOptions& options)
    : server(server) {
    const std::string base = scratchDir("app");
    outputPath = base + "/stdout.txt";
    errorPath = base + "/stderr.txt";
    capturePath = base + "/capture.png";
    pid = fork();
    if (pid == 0) {
        // Has the kernel kill the child if the test dies without running the destructor; the
        // setting outlasts execl.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // _exit rather than exit, so that the forked copy runs none of the test's exit handlers
        // and flushes none of its buffered output a second time.
        if (chdir(workingDirectory.c_str()) != 0) _exit(126);
        setenv("DISPLAY", server.name().c_str(), 1);
        const std::string input = options.standardInput.empty() ? "/dev/null" : options.standardInput;
        dup2(open(input.c_str(), O_RDWR | O_NOCTTY), STDIN_FILENO);
        const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        const int err = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(err, STDERR_FILENO);
        // putenv keeps the pointer it is given, hence the copy. Coming after setenv, an entry for
        // DISPLAY would win over the server's.
        for (const std::string& variable : options.environment) putenv(strdup(variable.c_str()));
        // Closed only after every open above, since open takes the lowest free number: with stream
        // 1 closed earlier, the next file opened would become stream 1 again.
        if (options.closedStream >= 0) close(options.closedStream);
        if (windowsProgramsDir().empty()) {
            execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        } else {
            const std::string wine = wineLoader();
            execl(wine.c_str(), wine.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
}

AppProcess::~AppProcess() {
    // A set exitCode means the child is already reaped and its pid may belong to another process.
    // The pid check matters after a failed fork, as kill(-1) would signal every process the user
    // may signal.
    if (pid > 0 && !exitCode) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

void AppProcess::xdotool(const std::string& arguments) {
    commandOutput("DISPLAY=" + server.name() + " xdotool " + arguments + " 2>/dev/null");
}

bool AppProcess::waitForWindow(double timeoutSeconds) {
    const auto start = Clock::now();
    while (secondsSince(start) < timeoutSeconds) {
        std::istringstream ids(commandOutput("DISPLAY=" + server.name() + " xdotool search --onlyvisible --pid " +
                                          std::to_string(pid) + " --name Kelvara 2>/dev/null"));
        // Takes the first id when several windows match. The picture, resize and size calls use
        // this id, so they need this method to have succeeded first.
        if (ids >> windowId) {
            // With the pointer already at the window's centre, GLFW's capture of
            // the cursor on focus does not move it, so the view does not jump.
            xdotool("mousemove --window " + windowId + " 400 300");
            // Key events are sent without naming a window and go to the focused one, so the focus
            // must have arrived before this returns.
            xdotool("windowfocus --sync " + windowId);
            return true;
        }
        sleepSeconds(0.1);
    }
    return false;
}

Image AppProcess::waitForStillPicture(double timeoutSeconds) {
    return waitForStill([this] { return capture(); }, timeoutSeconds);
}

Image AppProcess::waitForPicture(const std::function<bool(const Image&)>& test, double timeoutSeconds) {
    const auto start = Clock::now();
    Image picture = capture();
    // The test sees only pictures that hasBeenDrawn accepts. After a timeout the last capture is
    // returned unmarked, perhaps empty, so the caller has to check it.
    while (!(hasBeenDrawn(picture) && test(picture)) && secondsSince(start) < timeoutSeconds) {
        sleepSeconds(0.1);
        picture = capture();
    }
    return picture;
}

bool AppProcess::waitForOutput(const std::function<bool(const std::string&)>& test, double timeoutSeconds) {
    const auto start = Clock::now();
    // Rereads the whole file each time, so text written before the call counts, and even a timeout
    // of 0 gets one look.
    while (!test(output())) {
        if (secondsSince(start) >= timeoutSeconds) return false;
        sleepSeconds(0.1);
    }
    return true;
}

bool AppProcess::waitForOutput(const std::string& text, double timeoutSeconds) {
    return waitForOutput([&text](const std::string& out) { return out.find(text) != std::string::npos; },
                         timeoutSeconds);
}

void AppProcess::letRun(double seconds) { sleepSeconds(seconds); }

void AppProcess::keyDown(const std::string& key) { xdotool("keydown " + key); }
void AppProcess::keyUp(const std::string& key) { xdotool("keyup " + key); }
void AppProcess::key(const std::string& key) {
    // Held long enough for a slow frame to poll it: a press and release within
    // one poll would never be seen as held.
    keyDown(key);
    sleepSeconds(0.5);
    keyUp(key);
}
void AppProcess::tap(const std::string& key) { xdotool("key --delay 0 " + key); }
void AppProcess::moveMouseBy(int dx, int dy) {
    // The "--" keeps a negative distance such as -300 from being read as an option.
    xdotool("mousemove_relative -- " + std::to_string(dx) + " " + std::to_string(dy));
}
void AppProcess::scroll(bool forward, int clicks) {
    // X reports the wheel as buttons: 4 is a step forward, 5 a step back.
    xdotool("click --repeat " + std::to_string(clicks) + " " + (forward ? "4" : "5"));
}
void AppProcess::resizeWindow(int width, int height, bool waitForSize) {
    xdotool(std::string("windowsize ") + (waitForSize ? "--sync " : "") + windowId + " " + std::to_string(width) +
            " " + std::to_string(height));
}

std::pair<int, int> AppProcess::windowSize() {
    std::istringstream geometry(commandOutput("DISPLAY=" + server.name() + " xdotool getwindowgeometry --shell " +
                                           windowId + " 2>/dev/null"));
    int width = 0, height = 0;
    for (std::string line; std::getline(geometry, line);) {
        // Lines have the form WIDTH=800; skipping the 6 characters of the name leaves 800. A
        // failed query prints no such line and leaves 0.
        if (line.rfind("WIDTH=", 0) == 0) width = std::atoi(line.c_str() + 6);
        if (line.rfind("HEIGHT=", 0) == 0) height = std::atoi(line.c_str() + 7);
    }
    return {width, height};
}

Image AppProcess::capture() {
    if (windowId.empty()) return {};
    // On a loaded machine ImageMagick's import has been seen to hang while it
    // reads the window: each try is bounded, and a failed one tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Without this, a failed import would leave the previous capture to be loaded as a new
        // one, and a changing window could pass for a still one.
        std::remove(capturePath.c_str());
        commandOutput("DISPLAY=" + server.name() + " timeout 30 import -window " + windowId + " " + capturePath +
                      " 2>/dev/null");
        Image picture = loadImage(capturePath);
        if (!picture.empty()) return picture;
    }
    return {};
}

int AppProcess::waitForExit(double timeoutSeconds) {
    if (exitCode) return *exitCode;
    const auto start = Clock::now();
    while (secondsSince(start) < timeoutSeconds) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // A normal exit with 0 gives 0; an end by SIGSEGV (11) gives 139. The value is kept
            // because a reaped child cannot be waited for again.
            exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return *exitCode;
        }
        sleepSeconds(0.05);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // Stored so that later calls agree and the destructor leaves the pid alone; -1000 cannot
    // collide with a real result, as those are never negative.
    exitCode = timedOut;
    return timedOut;
}

namespace {
// A file that does not exist reads as an empty string, the same as one with nothing written yet.
std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

std::string AppProcess::output() const { return readFile(outputPath); }
std::string AppProcess::errorOutput() const { return readFile(errorPath); }
