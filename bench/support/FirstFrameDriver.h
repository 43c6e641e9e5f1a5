// FirstFrameDriver.h
// For the start-up probes: a frame driver that leaves the program's frames as
// they are (GLFW's timer and keys, the window's input), and once the first
// frame has been swapped prints the start-up stamp and closes the window.
#pragma once

#include "Shell.h"

FrameDriver firstFrameDriver();
