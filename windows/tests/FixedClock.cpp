// FixedClock.cpp (Windows)
// Linked into the test builds of the programs (windows/CMakeLists.txt) in
// place of the static GLFW's Windows timer, whose three functions it defines,
// so that the linker leaves GLFW's own out: what tests/support/FixedClock.cpp,
// preloaded, does for the Linux programs. The time stands at one frame step
// of the capture tool from glfwInit on, so that the first frame lasts one
// step, as the capture tool's first frame does, and every later frame none.
// The picture then holds still at the first frame, however the program moves.
#include <cmath>
#include <cstdint>

#include "Timeline.h"

namespace {

constexpr std::uint64_t ticksPerSecond = 1000000000;
bool started = false;

}  // namespace

extern "C" {

void _glfwInitTimerWin32() {}

std::uint64_t _glfwPlatformGetTimerFrequency() { return ticksPerSecond; }

// glfwInit reads the timer first, for the time's start; every read after it
// is one frame step later.
std::uint64_t _glfwPlatformGetTimerValue() {
    if (!started) {
        started = true;
        return 0;
    }
    return static_cast<std::uint64_t>(std::llround(Timeline{}.frameSeconds * ticksPerSecond));
}

}  // extern "C"
