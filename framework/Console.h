// Console.h
// The program's console: whether someone types into it, and telling a user
// who has none about a failure that ends the program.
#pragma once

#include <string>

// True for a terminal; false for a file, a pipe or the null device.
bool standardInputIsConsole();

// Shows the message where a user who started the program without a console
// would see it (a message box on Windows, when standard output reaches
// nobody). Elsewhere it does nothing: the same words are on standard output.
void showFailure(const std::string& message);

// After the window with its OpenGL 3.3 core context could not be made:
// showFailure with the OpenGL version the driver offers instead.
void showWindowFailure();
