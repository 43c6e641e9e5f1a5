// Surface.cpp
#include "Surface.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>
#include <tuple>
#include <utility>

using glm::dvec2;
using glm::dvec3;

namespace {

using PositionKey = std::tuple<long long, long long, long long>;

// Key for "same position" so that normals are shared across texture seams
// and poles, where one point carries several texture coordinates.
PositionKey positionKey(const dvec3& p) {
    // Rounding to a grid of 1e-7 absorbs floating-point noise: sin(2 pi) comes out near -2e-16,
    // not 0, so the first and last vertex of a ring differ slightly but must get one key.
    return {std::llround(p.x * 1e7), std::llround(p.y * 1e7), std::llround(p.z * 1e7)};
}

// Compares with exact zero, so whoever builds a pole ring has to set its radii to 0.0 and not to a
// nearly vanishing sine.
bool isPole(const Ring& r) { return r.radiusDown == 0.0 && r.radiusSide == 0.0; }

}  // namespace

void Mesh::append(const Mesh& other) {
    // Taken before the insert, since the appended indices shift by the old vertex count: with 10
    // vertices present, {0, 1, 2} becomes {10, 11, 12}.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& t : other.triangles) triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
}

// Needs at least one vertex, and triangles already wound consistently with each other, because the
// winding is kept or reversed for the mesh as a whole. It must run after the last change to
// positions, or the normals go stale.
void finishSurface(Mesh& mesh) {
    dvec3 centre(0.0);
    for (const auto& v : mesh.vertices) centre += v.position;
    centre /= static_cast<double>(mesh.vertices.size());

    double volume = 0.0;
    for (const auto& t : mesh.triangles) {
        const dvec3 a = mesh.vertices[t[0]].position - centre;
        const dvec3 b = mesh.vertices[t[1]].position - centre;
        const dvec3 c = mesh.vertices[t[2]].position - centre;
        // Adds six times the signed volume of the tetrahedron between the centre and the triangle.
        // On a closed surface the total is positive when the faces point outwards.
        volume += glm::dot(a, glm::cross(b, c));
    }
    // Comes before the normals are summed, as their direction follows the winding.
    if (volume < 0.0) {
        for (auto& t : mesh.triangles) std::swap(t[1], t[2]);
    }

    std::map<PositionKey, dvec3> sums;
    for (const auto& t : mesh.triangles) {
        const dvec3& a = mesh.vertices[t[0]].position;
        const dvec3& b = mesh.vertices[t[1]].position;
        const dvec3& c = mesh.vertices[t[2]].position;
        // Left unnormalised: its length is twice the triangle's area, which gives the weighting by
        // area.
        const dvec3 n = glm::cross(b - a, c - a);
        for (auto i : t) sums[positionKey(mesh.vertices[i].position)] += n;
    }
    for (auto& v : mesh.vertices) v.normal = glm::normalize(sums[positionKey(v.position)]);
}

Mesh ringBand(const std::vector<Ring>& rings, int segments, Paint paint) {
    Mesh mesh;
    // One vertex more than there are segments, because the seam needs both u = 0 and u = 1 at the
    // same point; 8 segments make rows of 9.
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (const Ring& ring : rings) {
        for (int j = 0; j <= segments; ++j) {
            const double u = static_cast<double>(j) / segments;
            const double theta = 2.0 * glm::pi<double>() * u;
            Vertex v;
            v.position = ring.centre + ring.down * (ring.radiusDown * std::cos(theta)) +
                         ring.side * (ring.radiusSide * std::sin(theta));
            v.normal = dvec3(0.0);
            v.uv = paint.fur ? dvec2(u, ring.v) : swatchUv(paint.swatch);
            mesh.vertices.push_back(v);
        }
    }
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        const auto r0 = static_cast<std::uint32_t>(i) * row;
        const auto r1 = r0 + row;
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = r0 + j, b = r0 + j + 1, c = r1 + j + 1, d = r1 + j;
            // On a pole ring a and b coincide, and on a following pole c and d do, so the triangle
            // using both would have no area and is left out.
            if (!isPole(rings[i])) mesh.triangles.push_back({a, b, c});
            if (!isPole(rings[i + 1])) mesh.triangles.push_back({a, c, d});
        }
    }
    return mesh;
}

Mesh ringSurface(const std::vector<Ring>& rings, int segments, Paint paint) {
    Mesh mesh = ringBand(rings, segments, paint);
    finishSurface(mesh);
    return mesh;
}

// Removes from the hint its part along the axis: axis (1, 0, 0) and hint (3, 4, 0) leave (0, 4,
// 0), so (0, 1, 0). The axis must have unit length and the hint must not be parallel to it.
dvec3 perpendicular(const dvec3& axis, const dvec3& hint) { return glm::normalize(hint - axis * glm::dot(hint, axis)); }

std::vector<Ring> ellipsoidRings(const dvec3& centre, const dvec3& poleAxis, const dvec3& downAxis,
                                 const dvec3& sideAxis, int latitudes, double vStart, double vSpan) {
    std::vector<Ring> rings;
    for (int i = 0; i <= latitudes; ++i) {
        const double phi = glm::pi<double>() * i / latitudes;
        // The sine of a rounded pi is not exactly 0, so both poles are set by hand for isPole to
        // recognise them.
        const double s = (i == 0 || i == latitudes) ? 0.0 : std::sin(phi);
        Ring r;
        r.centre = centre + poleAxis * std::cos(phi);
        r.down = glm::normalize(downAxis);
        r.side = glm::normalize(sideAxis);
        r.radiusDown = glm::length(downAxis) * s;
        r.radiusSide = glm::length(sideAxis) * s;
        // v follows the distance along the pole axis, not the angle: at phi = 60 degrees a quarter
        // of vSpan is used up.
        r.v = vStart + vSpan * (1.0 - std::cos(phi)) * 0.5;
        rings.push_back(r);
    }
    return rings;
}

Mesh ellipsoid(const dvec3& centre, const dvec3& poleAxis, const dvec3& downAxis, const dvec3& sideAxis,
               int latitudes, int segments, Swatch swatch) {
    // The v arguments are fillers, since swatch paint ignores the rings' v.
    return ringSurface(ellipsoidRings(centre, poleAxis, downAxis, sideAxis, latitudes, furV0, 0.0), segments,
                       swatchPaint(swatch));
}

Mesh cone(const dvec3& baseCentre, const dvec3& axis, const dvec3& downAxis, const dvec3& sideAxis, int segments,
          Paint paint) {
    // The sides are straight, so rings between the base and the tip add no
    // shape; one ring a fifth of the way from each end keeps the base disc's
    // and the tip's share of the smooth normals near them.
    std::vector<Ring> rings;
    // Zero radii make this a pole in the middle of the base; with the full-size ring at t = 0,
    // which has the same centre, it forms the base disc.
    Ring base{baseCentre, glm::normalize(downAxis), glm::normalize(sideAxis), 0.0, 0.0, furV0};
    rings.push_back(base);
    for (const double t : {0.0, 0.2, 0.8, 1.0}) {
        Ring r = base;
        r.centre = baseCentre + axis * t;
        // At t = 1.0 the factor is exactly 0, so the tip is a pole too and the surface closes.
        r.radiusDown = glm::length(downAxis) * (1.0 - t);
        r.radiusSide = glm::length(sideAxis) * (1.0 - t);
        r.v = furV0 + 0.05 + 0.08 * t;
        rings.push_back(r);
    }
    return ringSurface(rings, segments, paint);
}
