// FixedClock.cpp
// Preloaded into a program under test (LD_PRELOAD) in place of GLFW's clock:
// the time stands at one frame step of the capture tool, so that the first
// frame lasts one step, as the capture tool's first frame does, and every
// later frame none. The picture then holds still at the first frame, however
// the program moves with time.
#include "Timeline.h"

extern "C" double glfwGetTime() { return Timeline{}.frameSeconds; }
