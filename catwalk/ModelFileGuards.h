// ModelFileGuards.h
// Limits that keep the import of one model file short: assimp reads a file
// of gigabytes for many seconds, and triangulates a polygon in time growing
// with the square of its vertex count (a face of 32,000 vertices takes
// seconds), all before the window is drawn again.
#pragma once

#include <string>

// Largest file an import reads: a thousandfold the largest part of the cat.
constexpr unsigned long long maxModelFileBytes = 64ULL * 1024 * 1024;

// Largest face of an OBJ, and the most work its faces of more than four
// vertices may make the triangulation: their vertex counts squared, added up.
constexpr unsigned long long maxFaceVertices = 4096;
constexpr unsigned long long maxTriangulationWork = 16 * maxFaceVertices * maxFaceVertices;

// Why assimp would take too long to triangulate the faces of this OBJ, or
// empty when it would not. Every line starting with 'f' is a face to assimp's
// OBJ reader; a '\' at a line's end joins the next line to it.
std::string objTriangulationFault(const std::string& bytes);
