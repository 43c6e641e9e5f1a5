// ProgramMain.cpp
// main of every program, built once for each with PROGRAM_ENTRY naming its
// entry, <name>Entry (kelvara_program_main in cmake/Programs.cmake).
#include "ProgramEntry.h"
#include "Shader.h"

extern const ProgramEntry PROGRAM_ENTRY;

// The program's one camera, made before main runs: the shell steers it, the
// scene reads it.
Camera camera = PROGRAM_ENTRY.startCamera();

int main() {
    Shader::pauseOnMissingMatrix = PROGRAM_ENTRY.missingMatrix == MissingMatrix::reportAndPause;
    return PROGRAM_ENTRY.run(camera, {});
}
