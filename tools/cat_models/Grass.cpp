// Grass.cpp
#include "Grass.h"

#include <array>

#include "CatParts.h"
#include "CatPlacement.h"

using glm::dvec2;
using glm::dvec3;

namespace {

// Model units: the scene places the patch with grassOffset and grassStretch,
// so its top lies where the paws stand and x is stretched in the world.
constexpr double grassTop = pawSoleWorldY - grassOffset.y;
constexpr double grassBottom = grassTop - 0.2;
constexpr double grassHalfX = 2.0;
constexpr double grassHalfZ = 2.0;
constexpr int grassGrid = 8;  // top quads per side

}  // namespace

Mesh makeGrass() {
    Mesh m;
    // Corners must run counter-clockwise as seen from the side n points to, since the quad is cut
    // along the diagonal from corner 0 to corner 2 and n is stored as given, not derived. Each
    // quad pushes its own four vertices, so box faces that meet at an edge keep separate normals
    // and texture coordinates.
    const auto addQuad = [&m](const std::array<dvec3, 4>& p, const std::array<dvec2, 4>& uv, const dvec3& n) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (int k = 0; k < 4; ++k) m.vertices.push_back({p[k], n, uv[k]});
        m.triangles.push_back({base, base + 1, base + 2});
        m.triangles.push_back({base, base + 2, base + 3});
    };
    // v runs against z: x = 0, z = 1 gives u = 2/4 = 0.5 and v = 1/4 = 0.25, and v reaches 0 at
    // the +z edge.
    const auto uvOf = [](double x, double z) {
        return dvec2((x + grassHalfX) / (2.0 * grassHalfX), (grassHalfZ - z) / (2.0 * grassHalfZ));
    };

    // Top, as a grid so lighting is sampled across it; counter-clockwise from above.
    for (int i = 0; i < grassGrid; ++i) {
        for (int j = 0; j < grassGrid; ++j) {
            // Neighbouring quads evaluate the same expression for their shared edge, so no crack
            // can open: i = 3 spans -0.5 to 0, and i = 4 starts at 0.
            const double x0 = -grassHalfX + 2.0 * grassHalfX * i / grassGrid;
            const double x1 = -grassHalfX + 2.0 * grassHalfX * (i + 1) / grassGrid;
            const double z0 = -grassHalfZ + 2.0 * grassHalfZ * j / grassGrid;
            const double z1 = -grassHalfZ + 2.0 * grassHalfZ * (j + 1) / grassGrid;
            addQuad({dvec3(x0, grassTop, z1), dvec3(x1, grassTop, z1), dvec3(x1, grassTop, z0),
                     dvec3(x0, grassTop, z0)},
                    {uvOf(x0, z1), uvOf(x1, z1), uvOf(x1, z0), uvOf(x0, z0)}, dvec3(0.0, 1.0, 0.0));
        }
    }

    const double t = grassTop, b = grassBottom, X = grassHalfX, Z = grassHalfZ;
    // Listed in the sides' corner order, bottom pair first. The 0.05 matches the top's texture
    // scale: 0.2 high over 4 wide.
    const std::array<dvec2, 4> sideUv{dvec2(0.0, 0.0), dvec2(1.0, 0.0), dvec2(1.0, 0.05), dvec2(0.0, 0.05)};
    addQuad({dvec3(-X, b, Z), dvec3(X, b, Z), dvec3(X, t, Z), dvec3(-X, t, Z)}, sideUv, dvec3(0, 0, 1));
    addQuad({dvec3(X, b, -Z), dvec3(-X, b, -Z), dvec3(-X, t, -Z), dvec3(X, t, -Z)}, sideUv, dvec3(0, 0, -1));
    addQuad({dvec3(X, b, Z), dvec3(X, b, -Z), dvec3(X, t, -Z), dvec3(X, t, Z)}, sideUv, dvec3(1, 0, 0));
    addQuad({dvec3(-X, b, -Z), dvec3(-X, b, Z), dvec3(-X, t, Z), dvec3(-X, t, -Z)}, sideUv, dvec3(-1, 0, 0));
    addQuad({dvec3(-X, b, -Z), dvec3(X, b, -Z), dvec3(X, b, Z), dvec3(-X, b, Z)},
            {uvOf(-X, -Z), uvOf(X, -Z), uvOf(X, Z), uvOf(-X, Z)}, dvec3(0, -1, 0));
    return m;
}
