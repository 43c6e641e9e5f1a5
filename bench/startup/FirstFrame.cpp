// FirstFrame.cpp
// A program as its main runs it, stopping after its first swapped frame, for
// the start-up benchmark: built once per program as <program>_first_frame,
// with ENTRY naming its ProgramEntry. Run from the program's folder.
#include "FirstFrameDriver.h"
#include "ProgramEntry.h"

extern const ProgramEntry ENTRY;

int main() {
    Camera camera = ENTRY.startCamera();
    return ENTRY.run(camera, firstFrameDriver());
}
