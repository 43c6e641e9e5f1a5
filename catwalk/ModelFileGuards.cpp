// ModelFileGuards.cpp
#include "ModelFileGuards.h"

#include <assimp/scene.h>

// Walks the faces of all meshes and returns a reason at the first face over the vertex limit or,
// once the walk is done, when the summed squares exceed the work limit. An empty string means the
// scene passes both tests.
std::string triangulationFault(const aiScene& scene) {
    unsigned long long work = 0;
    for (unsigned int m = 0; m < scene.mNumMeshes; ++m) {
        const aiMesh& mesh = *scene.mMeshes[m];
        for (unsigned int f = 0; f < mesh.mNumFaces; ++f) {
            const unsigned long long vertices = mesh.mFaces[f].mNumIndices;
            if (vertices > maxFaceVertices) {
                return "it holds a face of " + std::to_string(vertices) + " vertices, more than the " +
                       std::to_string(maxFaceVertices) + " that assimp triangulates in reasonable time";
            }
            if (vertices > 4) work += vertices * vertices;  // triangles and quads take no time
        }
    }
    // Sixteen faces of 4096 vertices reach the limit exactly and pass; one pentagon more, adding
    // 25, does not.
    if (work <= maxTriangulationWork) return "";
    return "its faces of more than four vertices would take assimp too long to triangulate: their vertex counts "
           "squared add up to " + std::to_string(work) + ", more than " + std::to_string(maxTriangulationWork);
}
