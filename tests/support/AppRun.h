// AppRun.h
// Runs a real program binary on a private X server and drives it as a user
// would: real key and mouse events through xdotool, the window read back as a picture.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

// A private Xvfb, so that tests running side by side never share a window focus.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return pid > 0 && !display.empty(); }
    const std::string& name() const { return display; }  // ":N"

private:
    int pid = -1;
    std::string display;
};

class AppProcess {
public:
    // Starts binary in workingDirectory on the given display, standard input
    // closed and standard output captured.
    AppProcess(const XServer& server, const std::string& binary, const std::string& workingDirectory);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    // Waits until the program's window is mapped and focused; false after the timeout.
    bool waitForWindow(double timeoutSeconds = 30.0);
    // Waits until the picture stops changing between two captures (start-up done).
    Image waitForStillPicture(double timeoutSeconds = 30.0);

    void keyDown(const std::string& key);  // xdotool key names: "w", "Escape", "F2"
    void keyUp(const std::string& key);
    void key(const std::string& key);  // pressed, held for half a second, released
    void moveMouseBy(int dx, int dy);
    void scroll(bool forward, int clicks = 1);
    void resizeWindow(int width, int height);

    Image capture();  // the window's content as shown on the X server
    // Exit code once the program ends, or -1000 when it outlives the timeout (it is then killed).
    int waitForExit(double timeoutSeconds = 30.0);
    std::string output() const;       // everything written to standard output so far
    std::string errorOutput() const;  // and to standard error (sanitizer and GL check reports)

private:
    void xdotool(const std::string& arguments);

    const XServer& server;
    int pid = -1;
    int exitCode = -1000;
    std::string windowId;
    std::string outputPath;
    std::string errorPath;
    std::string capturePath;
};

// The repository's root, where the programs' working directories lie.
std::string sourceDir();
// The build tree, where the binaries lie.
std::string binaryDir();
// A fresh empty directory under the build tree for one test's files.
std::string scratchDir(const std::string& name);
// The regular files of a folder (none if it does not exist), sorted, without its README.md.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);
// A fresh copy of everything the programs read (shaders, images, models),
// laid out as in the repository, so that a test can remove or spoil single
// files. Returns its root; the programs run from its boxview/ and catwalk/.
std::string scratchProgramTree(const std::string& name);
