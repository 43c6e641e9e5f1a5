// ModelFileGuards.h
// Limits that keep the import of one model file short: assimp reads a file
// of gigabytes for many seconds, and triangulates a polygon in time growing
// with the square of its vertex count (a face of 32,000 vertices takes
// seconds), all before the window is drawn again.
#pragma once

#include <string>

struct aiScene;

// Largest file an import reads: a hundredfold the largest part of the cat.
constexpr unsigned long long maxModelFileBytes = 64ULL * 1024 * 1024;

// Largest face triangulated, and the most work the faces of more than four
// vertices may give the triangulation: their vertex counts squared, added up.
constexpr unsigned long long maxFaceVertices = 4096;
constexpr unsigned long long maxTriangulationWork = 16 * maxFaceVertices * maxFaceVertices;

// Why assimp would take too long to triangulate the faces of this scene, as
// it was read, before any processing; empty when it would not.
std::string triangulationFault(const aiScene& scene);
