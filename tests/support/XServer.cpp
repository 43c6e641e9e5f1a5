// XServer.cpp
#include "XServer.h"

#include "Paths.h"

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Generous, for a machine loaded several times over.
constexpr std::chrono::seconds startDeadline{60};
// Tries with Xvfb's own choice of display; within a range, each number once.
constexpr int ownChoiceTries = 5;

// The display number Xvfb writes to the pipe once it is ready, or nothing
// when it ends (its display taken, say) or the deadline passes.
std::string readDisplayNumber(int fd, Clock::time_point deadline) {
    std::string number;
    while (Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char c;
        if (read(fd, &c, 1) != 1) return "";
        if (c == '\n') return number;
        number += c;
    }
    return "";
}

// Reaps a server that ended, and forgets its process id then.
bool hasEnded(int& pid) {
    if (waitpid(pid, nullptr, WNOHANG) != pid) return false;
    pid = -1;
    return true;
}

// Until a client could connect: a server is handed out only once it serves one.
bool acceptsClients(const std::string& display, int& pid, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        if (Display* connection = XOpenDisplay(display.c_str())) {
            XCloseDisplay(connection);
            return true;
        }
        if (hasEnded(pid)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The displays to try, in order: within the range, starting at a number of
// this process's own so that tests side by side seldom try the same one first.
std::vector<std::string> displaysToTry(const std::optional<DisplayRange>& range) {
    if (!range) return std::vector<std::string>(ownChoiceTries, "");
    std::vector<std::string> displays;
    const int count = range->last - range->first + 1;
    for (int i = 0; i < count; ++i) displays.push_back(":" + std::to_string(range->first + (getpid() + i) % count));
    return displays;
}

}  // namespace

std::optional<DisplayRange> parseDisplayRange(const std::string& text) {
    const size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    const auto isNumber = [](const std::string& s) {
        return !s.empty() && s.size() <= 5 && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!isNumber(first) || !isNumber(last)) return std::nullopt;
    DisplayRange range{std::stoi(first), std::stoi(last)};
    if (range.first > range.last) return std::nullopt;
    return range;
}

XServer::XServer() {
    if (!windowsProgramsDir().empty()) {
        const char* shared = std::getenv("DISPLAY");
        if (shared != nullptr) display = shared;
        return;
    }
    const char* rangeText = std::getenv("KELVARA_X_DISPLAYS");
    std::optional<DisplayRange> range;
    if (rangeText != nullptr && *rangeText != '\0') {
        range = parseDisplayRange(rangeText);
        if (!range) {
            std::cerr << "No private X server: KELVARA_X_DISPLAYS is \"" << rangeText
                      << "\", not a range such as 200-299" << std::endl;
            return;
        }
    }
    for (const std::string& wanted : displaysToTry(range)) {
        if (start(wanted)) return;
    }
    if (range) {
        std::cerr << "No private X server: no display in KELVARA_X_DISPLAYS=" << rangeText << " could be started"
                  << std::endl;
    } else {
        std::cerr << "No private X server: Xvfb did not start or accept a client in " << ownChoiceTries << " tries"
                  << std::endl;
    }
}

XServer::~XServer() { stop(); }

bool XServer::start(const std::string& wantedDisplay) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlives a test that dies
        close(fds[0]);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        std::vector<const char*> arguments{"Xvfb"};
        if (!wantedDisplay.empty()) arguments.push_back(wantedDisplay.c_str());
        // -noreset: without it the server resets when its last client leaves,
        // and drops a client connecting right then.
        for (const char* argument : {"-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                     "-noreset"})
            arguments.push_back(argument);
        arguments.push_back(nullptr);
        execvp("Xvfb", const_cast<char* const*>(arguments.data()));
        _exit(127);
    }
    close(fds[1]);
    const auto deadline = Clock::now() + startDeadline;
    const std::string number = pid > 0 ? readDisplayNumber(fds[0], deadline) : "";
    close(fds[0]);
    if (!number.empty() && acceptsClients(":" + number, pid, deadline)) {
        display = ":" + number;
        return true;
    }
    stop();
    return false;
}

void XServer::stop() {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
    display.clear();
}
