// FirstFrame.cpp
// A program as its main runs it, stopping after its first swapped frame, for
// the start-up benchmark: built once per program as <program>_first_frame,
// with ENTRY_HEADER and ENTRY naming its entry header and its ProgramEntry.
// Run from the program's folder.
#include ENTRY_HEADER
#include "FirstFrameDriver.h"

int main() {
    Camera camera = ENTRY.startCamera();
    return ENTRY.run(camera, firstFrameDriver());
}
