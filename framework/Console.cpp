// Console.cpp
#include "Console.h"

#include <unistd.h>

// Asks the system whether the standard input descriptor is a terminal.
bool standardInputIsConsole() {
    return isatty(STDIN_FILENO) != 0;
}
