// ConsolePause.h
// The wait for Enter after a report the user should read before the program
// goes on: asked at most once for each subject in a run, and only where
// someone can answer, so that a report made every frame never freezes the window.
#pragma once

#include <functional>
#include <set>
#include <string>

// Which waits to ask for. The question "can anyone answer?" is a parameter:
// the programs ask the console, the tests say it.
class ConsolePause {
public:
    explicit ConsolePause(std::function<bool()> someoneCanAnswer);

    // True the first time a wait for this subject is asked for while someone
    // can answer; false for every later ask, and whenever nobody can answer.
    bool shouldWait(const std::string& subject);

private:
    std::function<bool()> someoneCanAnswer;
    std::set<std::string> asked;
};

// The first time in the run that this subject asks, and only when standard
// input is a console: prints "Press Enter to continue . . . " and reads up to
// the end of a line (or of input). Otherwise returns at once.
void waitForKeyPressOnce(const std::string& subject);
