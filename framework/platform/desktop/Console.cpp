// Console.cpp
#include "Console.h"

#include <unistd.h>

bool standardInputIsConsole() {
    return isatty(STDIN_FILENO) != 0;
}

// A desktop program is started from a terminal or with its output logged.
void showFailure(const std::string& /*message*/) {}

void showWindowFailure() {}
