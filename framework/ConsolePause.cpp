// ConsolePause.cpp
#include "ConsolePause.h"

#include <cstdio>

#include "Console.h"

void waitForKeyPress() {
    if (standardInputIsConsole()) {
        std::fputs("Press Enter to continue . . . ", stdout);
    }
    std::fflush(stdout);
    int c = 0;
    do {
        c = std::getchar();
    } while (c != '\n' && c != EOF);
}
