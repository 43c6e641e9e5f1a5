// Console.h
// Whether the program's standard input is a console a person types into.
#pragma once

// True for a terminal; false for a file, a pipe or the null device.
bool standardInputIsConsole();
