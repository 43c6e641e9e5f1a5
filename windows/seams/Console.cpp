// Console.cpp (Windows)
// Any character device passes isatty here, the null device among them; only
// a real console has a console mode.
#include "Console.h"

#include <windows.h>

bool standardInputIsConsole() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}
