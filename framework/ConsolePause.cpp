// ConsolePause.cpp
#include "ConsolePause.h"

#include <cstdio>
#include <utility>

#include "Console.h"

ConsolePause::ConsolePause(std::function<bool()> someoneCanAnswer) : someoneCanAnswer(std::move(someoneCanAnswer)) {}

bool ConsolePause::shouldWait(const std::string& subject) {
    // Remembered even when nobody can answer: a console that turns up later
    // is not asked about what was reported before.
    const bool first = asked.insert(subject).second;
    return first && someoneCanAnswer();
}

void waitForKeyPressOnce(const std::string& subject) {
    static ConsolePause pause(standardInputIsConsole);
    if (!pause.shouldWait(subject)) return;
    std::fputs("Press Enter to continue . . . ", stdout);
    std::fflush(stdout);
    int c = 0;
    do {
        c = std::getchar();
    } while (c != '\n' && c != EOF);
}
