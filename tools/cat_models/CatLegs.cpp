// CatLegs.cpp
// Thighs hang from their joint down to the knee, which is their calf's joint;
// the top reaches up into the body so it stays covered while swinging. Calves
// run from the knee to a paw whose flat sole stands on the grass in the rest
// pose.
#include <algorithm>
#include <array>

#include "CatPlacement.h"
#include "CatParts.h"
#include "Tube.h"

using glm::dvec3;

namespace {

constexpr glm::dvec2 frontKnee = jointOffsetXY(CatJoint::FrontRightCalf);
constexpr glm::dvec2 rearKnee = jointOffsetXY(CatJoint::RearRightCalf);

constexpr std::array<SpineSample, 4> frontThighSpine{{
    //    x            y             front-back  side
    { 0.000,       0.130,        0.150,  0.125},
    { 0.000,       0.000,        0.148,  0.122},
    {-0.010,      -0.220,        0.118,  0.105},
    {frontKnee.x,  frontKnee.y,  0.085,  0.085},
}};

constexpr std::array<SpineSample, 4> rearThighSpine{{
    //    x           y            front-back  side
    { 0.030,      0.170,       0.200,  0.150},
    { 0.000,      0.000,       0.205,  0.148},
    {-0.030,     -0.220,       0.140,  0.115},
    {rearKnee.x,  rearKnee.y,  0.088,  0.088},
}};

constexpr std::array<SpineSample, 3> frontCalfSpine{{
    //    x      y    front-back  side
    { 0.000,  0.000,  0.085,  0.085}, // knee
    {-0.005, -0.180,  0.070,  0.072},
    { 0.000, -0.330,  0.064,  0.066},
}};

constexpr std::array<SpineSample, 4> rearCalfSpine{{
    //    x      y    front-back  side
    { 0.000,  0.000,  0.088,  0.088}, // knee
    {-0.060, -0.150,  0.075,  0.074},
    {-0.040, -0.280,  0.064,  0.066}, // hock
    { 0.000, -0.360,  0.062,  0.064},
}};

struct PawShape {
    double x;  // centre x relative to the calf joint
    double rx, ry, rz;
};

constexpr PawShape frontPaw{0.040, 0.110, 0.072, 0.088};
constexpr PawShape rearPaw{0.045, 0.115, 0.072, 0.088};

// Toes: small bumps along the front of the paw.
struct Toe {
    double dx, dz;  // offset from the paw centre
};

constexpr std::array<Toe, 4> toes{{
    //   dx      dz
    {0.080,  0.052},
    {0.094,  0.018},
    {0.094, -0.018},
    {0.080, -0.052},
}};

// The sole's height relative to a calf's joint: the paws stand at
// pawSoleWorldY when the calf's joint is at its rest position.
double soleBelowJoint(CatJoint calf) {
    return pawSoleWorldY - asDecimal(jointPositions(CatPose{})[jointIndex(calf)].y);
}

// A cream ellipsoid whose lower part is pressed flat onto the sole plane.
Mesh pressedOntoSole(const std::vector<Ring>& rings, int segments, double sole) {
    Mesh m = ringBand(rings, segments, swatchPaint(Swatch::Cream));
    for (auto& v : m.vertices) v.position.y = std::max(v.position.y, sole);
    finishSurface(m);
    return m;
}

Mesh paw(const PawShape& p, double sole) {
    const double centreY = sole + p.ry * 0.75;
    Mesh m = pressedOntoSole(ellipsoidRings(dvec3(p.x, centreY, 0.0), dvec3(p.rx, 0.0, 0.0), dvec3(0.0, -p.ry, 0.0),
                                            dvec3(0.0, 0.0, p.rz), 7, furV0, 0.1),
                             12, sole);
    for (const Toe& t : toes) {
        constexpr double toeRadius = 0.034;
        m.append(pressedOntoSole(ellipsoidRings(dvec3(p.x + t.dx, sole + toeRadius * 0.8, t.dz),
                                                dvec3(toeRadius, 0.0, 0.0), dvec3(0.0, -toeRadius, 0.0),
                                                dvec3(0.0, 0.0, toeRadius * 0.9), 4, furV0, 0.1),
                                 6, sole));
    }
    return m;
}

template <std::size_t N>
Mesh limb(const std::array<SpineSample, N>& controls, double startCap, double endCap, double vStart, int segments) {
    const std::vector<SpineSample> spine(controls.begin(), controls.end());
    return tube(spine, {2, 4, startCap, endCap, Belly::Right, vStart}, segments);
}

// Segments round a thigh and round the thinner calf.
constexpr int thighSegments = 14;
constexpr int calfSegments = 12;

template <std::size_t N>
Mesh calf(const std::array<SpineSample, N>& controls, const PawShape& pawShape, CatJoint joint) {
    Mesh m = limb(controls, controls.front().radiusNormal, 0.05, furV0 + 0.45, calfSegments);
    m.append(paw(pawShape, soleBelowJoint(joint)));
    return m;
}

}  // namespace

Mesh makeFrontThigh() {
    return limb(frontThighSpine, 0.13, frontThighSpine.back().radiusNormal, furV0 + 0.10, thighSegments);
}

Mesh makeRearThigh() {
    return limb(rearThighSpine, 0.16, rearThighSpine.back().radiusNormal, furV0 + 0.30, thighSegments);
}

Mesh makeFrontCalf() { return calf(frontCalfSpine, frontPaw, CatJoint::FrontRightCalf); }

Mesh makeRearCalf() { return calf(rearCalfSpine, rearPaw, CatJoint::RearRightCalf); }
