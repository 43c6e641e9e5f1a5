// ConsolePause.h
// Waits for the user to press Enter on the console.
#pragma once

// Prints a prompt when standard input is a terminal, then reads up to the end
// of a line. Returns at once at end of input, so a run without a console
// (a pipe, CI) never hangs. No shell is started.
void waitForKeyPress();
