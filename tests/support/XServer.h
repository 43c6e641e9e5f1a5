// XServer.h
// A private Xvfb for one test, started so that it holds under a heavily
// loaded machine: a server that fails to start or to accept its first client
// is started again, and it is handed out only once a client could connect.
#pragma once

#include <optional>
#include <string>

// Display numbers the harness may use: KELVARA_X_DISPLAYS as "200-299" or "200".
struct DisplayRange {
    int first = 0;
    int last = 0;
};
// Nothing for text that names no range (empty, reversed, not numbers).
std::optional<DisplayRange> parseDisplayRange(const std::string& text);

// A private Xvfb, so that tests running side by side never share a window
// focus. Under Wine, the display of the whole run instead (DISPLAY): a Wine
// prefix's desktop process keeps the display of the first program it served.
class XServer {
public:
    // On a number in KELVARA_X_DISPLAYS when it is set, else on one Xvfb picks.
    // When none starts, says why on standard error.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool running() const { return !display.empty(); }
    const std::string& name() const { return display; }  // ":N"

private:
    // One try: Xvfb on that display (empty: its own choice), until it accepts a client.
    bool start(const std::string& wantedDisplay);
    void stop();

    int pid = -1;
    std::string display;
};
