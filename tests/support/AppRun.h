// AppRun.h
// Runs a real program binary on a private X server and drives it as a user
// would: real key and mouse events through xdotool, the window read back as a picture.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "Image.h"
#include "XServer.h"

// A way Wine itself behaves unlike Windows and Linux, which the calling test
// then allows for: true when the programs run under Wine (windowsProgramsDir()
// set, the loader KELVARA_WINE), where the difference is also written to the
// test's log under its name.
bool knownWineDifference(const char* difference);

// Wine's loader, which runs the Windows programs (KELVARA_WINE, else Debian's).
std::string wineLoader();

// What a shell command writes to its standard output.
std::string commandOutput(const std::string& command);

// How a program is started, beyond its binary and working directory.
struct StartOptions {
    int closedStream = -1;                 // 0, 1 or 2: started closed instead of as below
    std::vector<std::string> environment;  // "NAME=value", added to the test's own environment
    std::string standardInput{};           // a file (a terminal's, say) read in place of /dev/null
};

class AppProcess {
public:
    // Starts binary in workingDirectory on the given display, standard input
    // at /dev/null (or options.standardInput) and standard output and error captured.
    AppProcess(const XServer& server, const std::string& binary, const std::string& workingDirectory,
               const StartOptions& options = {});
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    // Waits until the program's window is mapped and focused; false after the timeout.
    bool waitForWindow(double timeoutSeconds = 30.0);
    // Waits until the picture stops changing between two captures (start-up
    // done); one that keeps changing fails the test, saying so, and gives the last capture.
    Image waitForStillPicture(double timeoutSeconds = 60.0);

    // Lets the program run for that long, the keys held as they are: a key
    // held down acts for about that time.
    void letRun(double seconds);

    // Waits until a captured picture passes the test; the last one taken either way.
    Image waitForPicture(const std::function<bool(const Image&)>& test, double timeoutSeconds = 60.0);
    // Waits until standard output passes the test, or holds text; false after the timeout.
    bool waitForOutput(const std::function<bool(const std::string&)>& test, double timeoutSeconds = 60.0);
    bool waitForOutput(const std::string& text, double timeoutSeconds = 60.0);

    void keyDown(const std::string& key);  // xdotool key names: "w", "Escape", "F2"
    void keyUp(const std::string& key);
    void key(const std::string& key);  // pressed, held for half a second, released
    void tap(const std::string& key);  // pressed and released at once: both reach the program in one poll
    void moveMouseBy(int dx, int dy);
    void scroll(bool forward, int clicks = 1);
    // Waits until the window has that size, unless told not to (a program may refuse it).
    void resizeWindow(int width, int height, bool waitForSize = true);
    std::pair<int, int> windowSize();  // as the X server has it; (0, 0) when unknown
    const std::string& window() const { return windowId; }  // its X id, once waitForWindow found it

    Image capture();  // the window's content as shown on the X server
    // What waitForExit gives for a program that outlived its timeout.
    static constexpr int timedOut = -1000;
    // Exit code once the program ends (128 + the signal if one ended it), or
    // timedOut when it outlives the timeout, which kills it; later calls give the same.
    int waitForExit(double timeoutSeconds = 30.0);
    std::string output() const;       // everything written to standard output so far
    std::string errorOutput() const;  // and to standard error (sanitizer and GL check reports)

private:
    void xdotool(const std::string& arguments);

    const XServer& server;
    int pid = -1;
    std::optional<int> exitCode;  // set once the program has ended or been killed
    std::string windowId;
    std::string outputPath;
    std::string errorPath;
    std::string capturePath;
};
