// Tube.cpp
#include "Tube.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

using glm::dvec3;

namespace {

// Catmull-Rom blend of position and radii alike: t = 0 gives p1 and t = 1 gives p2, while p0 and
// p3 only shape the slope there.
SpineSample catmullRom(const SpineSample& p0, const SpineSample& p1, const SpineSample& p2, const SpineSample& p3,
                       double t) {
    const auto blend = [t](double a, double b, double c, double d) {
        return 0.5 * (2.0 * b + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t * t +
                      (3.0 * b - a - 3.0 * c + d) * t * t * t);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y),
            blend(p0.radiusNormal, p1.radiusNormal, p2.radiusNormal, p3.radiusNormal),
            blend(p0.radiusSide, p1.radiusSide, p2.radiusSide, p3.radiusSide)};
}

// Continues the spine in a straight line past its end, as the neighbour the first and last span
// lack: end x = 0 and next x = 2 give -2.
SpineSample mirrorEnd(const SpineSample& end, const SpineSample& next) {
    return {2.0 * end.x - next.x, 2.0 * end.y - next.y, 2.0 * end.radiusNormal - next.radiusNormal,
            2.0 * end.radiusSide - next.radiusSide};
}

dvec3 point(const SpineSample& s) { return dvec3(s.x, s.y, 0.0); }

}  // namespace

// Needs at least two controls, and neighbouring spine points must differ, or a tangent would have
// no direction.
std::vector<Ring> tubeRings(const std::vector<SpineSample>& controls, const TubeShape& shape) {
    std::vector<SpineSample> spine;
    std::vector<dvec3> tangents;
    const std::size_t n = controls.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const SpineSample p0 = i == 0 ? mirrorEnd(controls[0], controls[1]) : controls[i - 1];
        const SpineSample p3 = i + 2 == n ? mirrorEnd(controls[n - 1], controls[n - 2]) : controls[i + 2];
        // Stops short of t = 1, which is the next span's first sample; the last control is added
        // after the loop. Three controls with ringsPerSpan = 4 give 9 points, the controls at 0, 4
        // and 8.
        for (int k = 0; k < shape.ringsPerSpan; ++k) {
            spine.push_back(
                catmullRom(p0, controls[i], controls[i + 1], p3, static_cast<double>(k) / shape.ringsPerSpan));
        }
    }
    spine.push_back(controls[n - 1]);

    // Tangents: the curve's own direction at control samples (so a level
    // spine gives a ring exactly square to it), neighbour differences between.
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const std::size_t a = i == 0 ? 0 : i - 1;
        const std::size_t b = i + 1 == spine.size() ? i : i + 1;
        dvec3 d = point(spine[b]) - point(spine[a]);
        const std::size_t c = i / static_cast<std::size_t>(shape.ringsPerSpan);
        // Only inner controls qualify, as the ends lack a neighbour on one side and keep the
        // one-sided difference.
        if (i % static_cast<std::size_t>(shape.ringsPerSpan) == 0 && c > 0 && c + 1 < n) {
            d = point(controls[c + 1]) - point(controls[c - 1]);
        }
        tangents.push_back(glm::normalize(d));
    }

    const dvec3 sideAxis(0.0, 0.0, 1.0);
    const auto frameDown = [&](const dvec3& tangent) {
        // The tangent turned a quarter counter-clockwise seen from +z: travel along +x gives +y,
        // so Belly::Right points to -y. The side axis stays fixed, so the choice also reverses the
        // winding, which finishSurface evens out.
        const dvec3 left(-tangent.y, tangent.x, 0.0);
        return shape.belly == Belly::Left ? left : -left;
    };

    std::vector<Ring> rings;
    double v = shape.vStart;

    const SpineSample& first = spine.front();
    // Runs from the tip towards the spine and leaves out phi = 90 degrees, which is the first
    // spine ring itself; capRings = 3 gives 0, 30 and 60 degrees. Without a cap ring there is no
    // pole and the end stays open.
    for (int k = 0; k < shape.capRings; ++k) {
        const double phi = 0.5 * glm::pi<double>() * k / shape.capRings;
        const double s = k == 0 ? 0.0 : std::sin(phi);
        const double back = shape.startCap * std::cos(phi);
        rings.push_back({point(first) - tangents.front() * back, frameDown(tangents.front()), sideAxis,
                         first.radiusNormal * s, first.radiusSide * s, v + (shape.startCap - back) * furVPerUnit});
    }
    v += shape.startCap * furVPerUnit;

    for (std::size_t i = 0; i < spine.size(); ++i) {
        // v grows with the length travelled, so the fur keeps its scale however closely the rings
        // lie.
        if (i > 0) v += glm::length(point(spine[i]) - point(spine[i - 1])) * furVPerUnit;
        rings.push_back(
            {point(spine[i]), frameDown(tangents[i]), sideAxis, spine[i].radiusNormal, spine[i].radiusSide, v});
    }

    const SpineSample& last = spine.back();
    // Counts down so that the rings carry on from the last spine ring to the tip, keeping the
    // order in which ringBand joins neighbours.
    for (int k = shape.capRings - 1; k >= 0; --k) {
        const double phi = 0.5 * glm::pi<double>() * k / shape.capRings;
        const double s = k == 0 ? 0.0 : std::sin(phi);
        const double ahead = shape.endCap * std::cos(phi);
        rings.push_back({point(last) + tangents.back() * ahead, frameDown(tangents.back()), sideAxis,
                         last.radiusNormal * s, last.radiusSide * s, v + ahead * furVPerUnit});
    }
    return rings;
}

Mesh tube(const std::vector<SpineSample>& controls, const TubeShape& shape, int segments) {
    return ringSurface(tubeRings(controls, shape), segments, furPaint);
}
