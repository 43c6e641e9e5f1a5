// Catwalk.h
// catwalk's entry function: the cat scene and its pose control through the shell.
#pragma once

#include "CatCamera.h"
#include "ProgramEntry.h"

// Runs catwalk on camera until its window closes and returns the shell's exit
// code. main gives no driver; the capture tool and the benchmarks give theirs.
int runCatwalk(Camera& camera, const FrameDriver& driver = {});

// The keys catwalk reads, in the order it asks for them.
std::vector<int> catwalkKeys();

constexpr ProgramEntry catwalkEntry{"catwalk", makeCatCamera, runCatwalk, catwalkKeys};
