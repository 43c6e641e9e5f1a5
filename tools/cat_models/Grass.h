// Grass.h
// The grass patch the cat stands on: a low box whose top is where the paws
// stand, its top a grid so that lighting is sampled across it.
#pragma once

#include "Surface.h"

Mesh makeGrass();
