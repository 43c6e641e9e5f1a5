// CatHead.cpp
// The head. Its origin is the neck joint; the skull sits up and forward of it.
#include <array>

#include "CatParts.h"
#include "Tube.h"

using glm::dvec3;

namespace {

constexpr dvec3 skullCentre(0.27, 0.30, 0.0);
constexpr dvec3 skullRadii(0.27, 0.25, 0.29); // front-back, height, width

// Point on the skull's surface in direction `dir` from its centre, pulled in
// by `depth` (0 = on the surface).
dvec3 onSkull(const dvec3& dir, double depth) {
    const dvec3 d = glm::normalize(dir);
    const dvec3 q = d / skullRadii;
    return skullCentre + d * (1.0 / glm::length(q) - depth);
}

struct FacePiece {
    double dx, dy, dz;      // centre relative to the skull centre
    double rx, ry, rz;      // semi-axes along x, y, z
    Swatch swatch;
};

constexpr std::array<FacePiece, 5> facePieces{{
    //   dx      dy      dz      rx     ry     rz    colour
    {0.225, -0.085,  0.060,  0.075, 0.060, 0.072, Swatch::Cream},    // right whisker pad
    {0.225, -0.085, -0.060,  0.075, 0.060, 0.072, Swatch::Cream},    // left whisker pad
    {0.190, -0.150,  0.000,  0.070, 0.045, 0.070, Swatch::Cream},    // chin
    {0.285, -0.030,  0.000,  0.030, 0.024, 0.036, Swatch::Nose},     // nose
    {0.245,  0.010,  0.000,  0.050, 0.040, 0.045, Swatch::Cream},    // bridge of the nose
}};

struct EyeSpot {
    double dx, dy, dz; // direction from the skull centre (unnormalised)
};

constexpr std::array<EyeSpot, 2> eyes{{
    //  dx     dy     dz
    {0.78, 0.26,  0.50}, // right eye
    {0.78, 0.26, -0.50}, // left eye
}};

struct EarSpot {
    double dx, dy, dz;    // base direction from the skull centre
    double ax, ay, az;    // ear axis (unnormalised)
};

constexpr std::array<EarSpot, 2> ears{{
    //  dx    dy     dz     ax    ay     az
    {0.05, 0.80,  0.55,  0.05, 1.00,  0.42}, // right ear
    {0.05, 0.80, -0.55,  0.05, 1.00, -0.42}, // left ear
}};

constexpr double earHeight = 0.27;
constexpr double earHalfWidth = 0.140;
constexpr double earHalfThickness = 0.045;

// Whiskers: thin pale tubes fanning out from the whisker pads.
struct Whisker {
    double dy;        // start height relative to the pad centre
    double ex, ey;    // end offset in x and y from the start (z grows outwards)
};

constexpr std::array<Whisker, 3> whiskers{{
    //   dy      ex      ey
    { 0.010, -0.040,  0.050},
    {-0.005, -0.020,  0.000},
    {-0.020,  0.000, -0.050},
}};

constexpr double whiskerLength = 0.30; // spread along z
constexpr double whiskerRadius = 0.0045;

Mesh thinRod(const dvec3& from, const dvec3& to, double radius, Swatch s) {
    const dvec3 axis = to - from;
    const dvec3 dir = glm::normalize(axis);
    const dvec3 down = perpendicular(dir, dvec3(0.0, -1.0, 0.0));
    const dvec3 side = glm::cross(dir, down);
    std::vector<Ring> rings;
    rings.push_back({from, down, side, 0.0, 0.0, furV0});
    rings.push_back({from, down, side, radius, radius, furV0});
    rings.push_back({to, down, side, radius * 0.4, radius * 0.4, furV0});
    rings.push_back({to + dir * radius * 0.4, down, side, 0.0, 0.0, furV0});
    return ringSurface(rings, 4, swatchPaint(s));
}

}  // namespace

Mesh makeHead() {
    Mesh head;

    // Neck: from inside the chest at the joint up into the back of the skull.
    const std::vector<SpineSample> neck{
        //   x     y    radius  radius
        {0.00, 0.00, 0.190, 0.190},
        {0.18, 0.22, 0.200, 0.215},
    };
    head.append(tube(neck, {2, 4, 0.19, 0.20, Belly::Right, furV0 + 0.40}, 20));

    // Skull, poles at the nose and the back of the head.
    head.append(ringSurface(
        ellipsoidRings(skullCentre, dvec3(skullRadii.x, 0.0, 0.0), dvec3(0.0, -skullRadii.y, 0.0),
                       dvec3(0.0, 0.0, skullRadii.z), 20, furV0 + 0.42, 0.22),
        32, furPaint));

    for (const FacePiece& p : facePieces) {
        head.append(ellipsoid(skullCentre + dvec3(p.dx, p.dy, p.dz), dvec3(p.rx, 0.0, 0.0), dvec3(0.0, -p.ry, 0.0),
                              dvec3(0.0, 0.0, p.rz), 6, 14, p.swatch));
    }

    for (const EyeSpot& e : eyes) {
        const dvec3 dir = glm::normalize(dvec3(e.dx, e.dy, e.dz));
        const dvec3 up = perpendicular(dir, dvec3(0.0, 1.0, 0.0));
        const dvec3 across = glm::normalize(glm::cross(up, dir));
        const dvec3 centre = onSkull(dir, 0.012);
        // Almond-shaped iris, a vertical slit pupil and a small highlight.
        head.append(ellipsoid(centre, dir * 0.030, -up * 0.052, across * 0.066, 8, 16, Swatch::Iris));
        head.append(ellipsoid(centre + dir * 0.022, dir * 0.014, -up * 0.044, across * 0.013, 6, 10, Swatch::Pupil));
        head.append(ellipsoid(centre + dir * 0.027 + up * 0.018 + across * 0.018, dir * 0.008,
                              -up * 0.010, across * 0.010, 4, 8, Swatch::White));
    }

    for (const EarSpot& e : ears) {
        const dvec3 base = onSkull(dvec3(e.dx, e.dy, e.dz), 0.05);
        const dvec3 axis = glm::normalize(dvec3(e.ax, e.ay, e.az));
        const dvec3 facing = perpendicular(axis, dvec3(1.0, 0.0, 0.0)); // the ear opens forwards
        const dvec3 across = glm::normalize(glm::cross(axis, facing));
        head.append(cone(base, axis * earHeight, facing * earHalfThickness, across * earHalfWidth, 20,
                         furPaint));
        // Pink inner ear, a smaller flat cone just in front of the outer one.
        head.append(cone(base + facing * 0.022 + axis * 0.03, axis * (earHeight * 0.72),
                         facing * (earHalfThickness * 0.55), across * (earHalfWidth * 0.68), 16,
                         swatchPaint(Swatch::InnerEar)));
    }

    for (const FacePiece& pad : {facePieces[0], facePieces[1]}) {
        const double outwards = pad.dz > 0.0 ? 1.0 : -1.0;
        for (const Whisker& w : whiskers) {
            const dvec3 from = skullCentre + dvec3(pad.dx + 0.02, pad.dy + w.dy, pad.dz);
            const dvec3 to = from + dvec3(w.ex, w.ey, outwards * whiskerLength);
            head.append(thinRod(from, to, whiskerRadius, Swatch::White));
        }
    }
    return head;
}
