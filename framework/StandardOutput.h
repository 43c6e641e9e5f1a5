// StandardOutput.h
// The programs' messages on standard output, through C stdio: the C++ stream
// library brings its locale machinery along, most of a page's download.
#pragma once

#include <initializer_list>
#include <string_view>

// Writes the pieces one after the other, byte for byte, then a line end, and
// flushes: the line is out before the program goes on.
void printLine(std::initializer_list<std::string_view> pieces);
