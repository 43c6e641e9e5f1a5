// CatBody.cpp
// The torso, split into its two halves, and the two tail segments.
#include <algorithm>
#include <array>
#include <map>

#include "CatParts.h"
#include "Tube.h"

using glm::dvec3;

namespace {

// One smooth body along x, split at x = 0 into the front half (catBody1) and
// the rear half (catBody2). Normals are computed on the whole torso before the
// split, so the shared ring at x = 0 has identical positions, normals and
// texture coordinates in both files.
constexpr std::array<SpineSample, 6> torsoSpine{{
    //    x      y   height   half-width     (belly tucks up towards the waist)
    {-1.05,  0.020,  0.370,  0.330},
    {-0.75,  0.025,  0.375,  0.335},
    {-0.40,  0.020,  0.350,  0.310}, // same y as the chest sample: the spine is level at the seam
    { 0.00,  0.000,  0.375,  0.320}, // seam between the halves, centred on the body point
    { 0.30,  0.020,  0.390,  0.335},
    { 0.55,  0.000,  0.385,  0.325},
}};

constexpr double torsoCap = 0.28;  // rounded chest and rump length
constexpr int torsoSegments = 28;

// The body halves swing against each other about the body point. A ball at
// the body point, round in the xy plane, fills the wedge that opens between
// them; it turns into itself under any z rotation and lies just inside the
// torso in the rest pose.
constexpr double seamBallScale = 0.965;

// Triangles of a ring band whose lower ring index lies in [firstRing, endRing).
Mesh bandSlice(const Mesh& whole, int segments, std::size_t firstRing, std::size_t endRing) {
    Mesh slice;
    const std::size_t row = static_cast<std::size_t>(segments) + 1;
    std::map<std::uint32_t, std::uint32_t> remap;
    for (const auto& t : whole.triangles) {
        const std::size_t ring = std::min({t[0], t[1], t[2]}) / row;
        if (ring < firstRing || ring >= endRing) continue;
        std::array<std::uint32_t, 3> out{};
        for (int k = 0; k < 3; ++k) {
            auto it = remap.find(t[k]);
            if (it == remap.end()) {
                it = remap.emplace(t[k], static_cast<std::uint32_t>(slice.vertices.size())).first;
                slice.vertices.push_back(whole.vertices[t[k]]);
            }
            out[k] = it->second;
        }
        slice.triangles.push_back(out);
    }
    return slice;
}

// The base runs from the rump down and back to the tip's joint, the tip curls
// up and ends in a rounded point.
constexpr glm::dvec2 tailTipJoint = jointOffsetXY(CatJoint::TailTip);

constexpr std::array<SpineSample, 3> tailBaseSpine{{
    //    x                y              radius radius
    { 0.000,           0.000,          0.085, 0.085},
    {-0.380,          -0.110,          0.078, 0.078},
    {tailTipJoint.x,  tailTipJoint.y,  0.070, 0.070},
}};

constexpr std::array<SpineSample, 4> tailTipSpine{{
    //    x       y     radius radius
    { 0.000,  0.000,  0.070, 0.070},
    {-0.270,  0.030,  0.064, 0.064},
    {-0.440,  0.190,  0.057, 0.057},
    {-0.510,  0.400,  0.050, 0.050},
}};

template <std::size_t N>
Mesh tailSegment(const std::array<SpineSample, N>& controls, double vStart) {
    const std::vector<SpineSample> spine(controls.begin(), controls.end());
    return tube(spine, {3, 4, controls.front().radiusNormal, controls.back().radiusNormal, Belly::Left, vStart}, 12);
}

}  // namespace

TorsoHalves makeTorso() {
    const std::vector<SpineSample> controls(torsoSpine.begin(), torsoSpine.end());
    const TubeShape shape{3, 6, torsoCap, torsoCap, Belly::Right, furV0 + 0.02};
    const std::vector<Ring> rings = tubeRings(controls, shape);
    Mesh whole = ringBand(rings, torsoSegments, furPaint);
    finishSurface(whole);

    // Rings run from the rump pole to the chest pole; the seam ring is the
    // fourth control sample, after the rump cap.
    constexpr std::size_t seamControl = 3;
    const std::size_t seamRing = static_cast<std::size_t>(shape.capRings + shape.ringsPerSpan * seamControl);
    TorsoHalves halves{bandSlice(whole, torsoSegments, seamRing, rings.size()),
                       bandSlice(whole, torsoSegments, 0, seamRing)};

    // The ball carries the fur of the seam ring, so a bend shows matching fur.
    const double seamV = rings[seamRing].v;
    const SpineSample& seam = torsoSpine[seamControl];
    const double r = seam.radiusNormal * seamBallScale;
    const double vSpan = 2.0 * r * furVPerUnit;
    halves.front.append(ringSurface(ellipsoidRings(dvec3(0.0), dvec3(-r, 0.0, 0.0), dvec3(0.0, -r, 0.0),
                                                   dvec3(0.0, 0.0, seam.radiusSide * seamBallScale), 6,
                                                   seamV - 0.5 * vSpan, vSpan),
                                    12, furPaint));
    return halves;
}

Mesh makeTailBase() { return tailSegment(tailBaseSpine, furV0 + 0.08); }

Mesh makeTailTip() { return tailSegment(tailTipSpine, furV0 + 0.40); }
