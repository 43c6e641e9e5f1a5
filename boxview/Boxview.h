// Boxview.h
// boxview's entry function: the crate scene through the shell.
#pragma once

#include "CrateCamera.h"
#include "ProgramEntry.h"

// Runs boxview on camera until its window closes and returns the shell's exit
// code. main gives no driver; the capture tool and the benchmarks give theirs.
int runBoxview(Camera& camera, const FrameDriver& driver = {});

// The keys boxview reads, in the order it asks for them.
std::vector<int> boxviewKeys();

constexpr ProgramEntry boxviewEntry{"boxview", makeCrateCamera, runBoxview, boxviewKeys};
