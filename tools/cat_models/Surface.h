// Surface.h
// The generator's meshes and the closed surfaces every part is built from:
// stacks of elliptical rings joined into bands (ellipsoids, cones), finished
// with outward faces and smooth normals.
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "FurAtlas.h"

struct Vertex {
    glm::dvec3 position;
    glm::dvec3 normal;
    glm::dvec2 uv;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    void append(const Mesh& other);
};

// Makes a closed surface face outwards (counter-clockwise seen from outside)
// and gives it smooth, area-weighted vertex normals.
void finishSurface(Mesh& mesh);

// One ring of a band. A ring with both radii zero is a pole and is joined
// with single triangles.
struct Ring {
    glm::dvec3 centre;
    glm::dvec3 down;    // unit vector towards u = 0 (the pale "belly" side)
    glm::dvec3 side;    // unit vector a quarter turn further round
    double radiusDown;  // radius along `down`
    double radiusSide;  // radius along `side`
    double v;           // fur texture v of this ring
};

struct Paint {
    bool fur;       // true: u runs round each ring and v comes from the ring
    Swatch swatch;  // otherwise the whole surface uses this flat colour
};

constexpr Paint furPaint{true, Swatch::Cream};

constexpr Paint swatchPaint(Swatch s) { return {false, s}; }

// Builds the band without finishing it, so that callers may still move
// vertices (see the paws' flat soles).
Mesh ringBand(const std::vector<Ring>& rings, int segments, Paint paint);

// The band, finished.
Mesh ringSurface(const std::vector<Ring>& rings, int segments, Paint paint);

// Unit vector perpendicular to `axis`, as close as possible to `hint`.
glm::dvec3 perpendicular(const glm::dvec3& axis, const glm::dvec3& hint);

// Ellipsoid with semi-axes given as vectors. The poles lie on +-poleAxis;
// u = 0 points along downAxis. Fur v runs from vStart at +poleAxis to
// vStart + vSpan at -poleAxis.
std::vector<Ring> ellipsoidRings(const glm::dvec3& centre, const glm::dvec3& poleAxis, const glm::dvec3& downAxis,
                                 const glm::dvec3& sideAxis, int latitudes, double vStart, double vSpan);

// Ellipsoid in one flat swatch colour (eyes, nose, muzzle).
Mesh ellipsoid(const glm::dvec3& centre, const glm::dvec3& poleAxis, const glm::dvec3& downAxis,
               const glm::dvec3& sideAxis, int latitudes, int segments, Swatch swatch);

// Cone standing on an elliptical base disc, pointing along `axis` (its
// length is the height). Used for the ears.
Mesh cone(const glm::dvec3& baseCentre, const glm::dvec3& axis, const glm::dvec3& downAxis,
          const glm::dvec3& sideAxis, int segments, Paint paint);
