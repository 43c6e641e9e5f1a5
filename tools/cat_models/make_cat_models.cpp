// make_cat_models: writes the catwalk cat (nine part models, one shared fur
// texture) and the grass patch it stands on.
//
//   make_cat_models <model-dir>   ->  <model-dir>/cat/*.obj|mtl|png
//                                     <model-dir>/grass/grass.obj|mtl|png
//
// Every part is built from a few closed, smooth primitives (tubes with
// rounded caps, ellipsoids, cones). Each part's origin is the joint it swings
// about; the scene only translates and rotates about z. The cat faces +x,
// +y is up and +z is its right side.
//
// The output must be byte-for-byte reproducible: numbers are written with a
// fixed "%.5f" format, noise comes from an integer hash, and nothing depends
// on time, locale or the standard library's random distributions.

#include <glm/glm.hpp>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using glm::dvec2;
using glm::dvec3;

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Texture atlas layout (catFur.png). OBJ texture coordinates: v = 0 is the
// bottom row of the image. The top seven eighths hold fur; the bottom strip
// holds flat colour swatches for eyes, nose and the like.

constexpr int kFurSize = 512;         // fur atlas is kFurSize x kFurSize
constexpr double kFurV0 = 0.125;      // fur occupies v in [kFurV0, 1]
constexpr double kFurVPerUnit = 0.36; // fur v per model unit along a part
// The torso's v runs from its rump (v 0.145) to its chest (v 0.925). Fur
// above kBibV is cream all round (a chest bib instead of a pinched star of
// belly colour at the front pole); fur below kRumpV has no pale belly side
// for the same reason at the back. Other parts keep their v in between.
constexpr double kBibV = 0.88;
constexpr double kRumpV = 0.19;

enum class Swatch { Cream, Iris, Pupil, Nose, InnerEar, White };

struct SwatchColour {
    Swatch swatch;
    std::uint8_t r, g, b;
};

constexpr std::array<SwatchColour, 6> kSwatches{{
    //  swatch             red  green blue
    {Swatch::Cream,        246, 226, 190},
    {Swatch::Iris,         150, 205,  55},
    {Swatch::Pupil,         14,  12,  10},
    {Swatch::Nose,         222, 120, 130},
    {Swatch::InnerEar,     238, 165, 170},
    {Swatch::White,        252, 252, 250},
}};

// The atlas draws swatch cells in table order, so the table must follow the enum.
constexpr bool swatchesInEnumOrder()
{
    for (std::size_t i = 0; i < kSwatches.size(); ++i)
        if (static_cast<std::size_t>(kSwatches[i].swatch) != i)
            return false;
    return true;
}
static_assert(swatchesInEnumOrder(), "kSwatches must list swatches in enum order");

constexpr int kSwatchWidth = kFurSize / 8; // swatches are 64 x 64 pixel cells

dvec2 swatchUv(Swatch s)
{
    const double cell = static_cast<double>(static_cast<int>(s));
    return {(cell + 0.5) * kSwatchWidth / kFurSize, kFurV0 * 0.5};
}

// ---------------------------------------------------------------------------
// Mesh data

struct Vertex {
    dvec3 position;
    dvec3 normal;
    dvec2 uv;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    void append(const Mesh& other)
    {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const auto& t : other.triangles)
            triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
    }
};

// Key for "same position" so that normals are shared across texture seams
// and poles, where one point carries several texture coordinates.
std::tuple<long long, long long, long long> positionKey(const dvec3& p)
{
    return {std::llround(p.x * 1e7), std::llround(p.y * 1e7), std::llround(p.z * 1e7)};
}

// Makes a closed surface face outwards (counter-clockwise seen from outside)
// and gives it smooth, area-weighted vertex normals.
void finishSurface(Mesh& mesh)
{
    dvec3 centre(0.0);
    for (const auto& v : mesh.vertices)
        centre += v.position;
    centre /= static_cast<double>(mesh.vertices.size());

    double volume = 0.0;
    for (const auto& t : mesh.triangles) {
        const dvec3 a = mesh.vertices[t[0]].position - centre;
        const dvec3 b = mesh.vertices[t[1]].position - centre;
        const dvec3 c = mesh.vertices[t[2]].position - centre;
        volume += glm::dot(a, glm::cross(b, c));
    }
    if (volume < 0.0)
        for (auto& t : mesh.triangles)
            std::swap(t[1], t[2]);

    std::map<std::tuple<long long, long long, long long>, dvec3> sums;
    for (const auto& t : mesh.triangles) {
        const dvec3& a = mesh.vertices[t[0]].position;
        const dvec3& b = mesh.vertices[t[1]].position;
        const dvec3& c = mesh.vertices[t[2]].position;
        const dvec3 n = glm::cross(b - a, c - a);
        for (auto i : t)
            sums[positionKey(mesh.vertices[i].position)] += n;
    }
    for (auto& v : mesh.vertices)
        v.normal = glm::normalize(sums[positionKey(v.position)]);
}

// ---------------------------------------------------------------------------
// Ring surfaces: a stack of elliptical rings joined into a band. A ring with
// both radii zero is a pole and is joined with single triangles.

struct Ring {
    dvec3 centre;
    dvec3 down;        // unit vector towards u = 0 (the pale "belly" side)
    dvec3 side;        // unit vector a quarter turn further round
    double radiusDown; // radius along `down`
    double radiusSide; // radius along `side`
    double v;          // fur texture v of this ring
};

struct Paint {
    bool fur;      // true: u runs round each ring and v comes from the ring
    Swatch swatch; // otherwise the whole surface uses this flat colour
};

constexpr Paint kFur{true, Swatch::Cream};

constexpr Paint swatchPaint(Swatch s) { return {false, s}; }

bool isPole(const Ring& r) { return r.radiusDown == 0.0 && r.radiusSide == 0.0; }

// Builds the band without finishing it, so that callers may still move
// vertices (see the paws' flat soles).
Mesh ringBand(const std::vector<Ring>& rings, int segments, Paint paint)
{
    Mesh mesh;
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (const Ring& ring : rings) {
        for (int j = 0; j <= segments; ++j) {
            const double u = static_cast<double>(j) / segments;
            const double theta = 2.0 * kPi * u;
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
            if (!isPole(rings[i]))
                mesh.triangles.push_back({a, b, c});
            if (!isPole(rings[i + 1]))
                mesh.triangles.push_back({a, c, d});
        }
    }
    return mesh;
}

Mesh ringSurface(const std::vector<Ring>& rings, int segments, Paint paint)
{
    Mesh mesh = ringBand(rings, segments, paint);
    finishSurface(mesh);
    return mesh;
}

// Unit vector perpendicular to `axis`, as close as possible to `hint`.
dvec3 perpendicular(const dvec3& axis, const dvec3& hint)
{
    return glm::normalize(hint - axis * glm::dot(hint, axis));
}

// Ellipsoid with semi-axes given as vectors. The poles lie on +-poleAxis;
// u = 0 points along downAxis. Fur v runs from vStart at +poleAxis to
// vStart + vSpan at -poleAxis.
std::vector<Ring> ellipsoidRings(const dvec3& centre, const dvec3& poleAxis, const dvec3& downAxis,
                                 const dvec3& sideAxis, int latitudes, double vStart, double vSpan)
{
    std::vector<Ring> rings;
    for (int i = 0; i <= latitudes; ++i) {
        const double phi = kPi * i / latitudes;
        const double s = (i == 0 || i == latitudes) ? 0.0 : std::sin(phi);
        Ring r;
        r.centre = centre + poleAxis * std::cos(phi);
        r.down = glm::normalize(downAxis);
        r.side = glm::normalize(sideAxis);
        r.radiusDown = glm::length(downAxis) * s;
        r.radiusSide = glm::length(sideAxis) * s;
        r.v = vStart + vSpan * (1.0 - std::cos(phi)) * 0.5;
        rings.push_back(r);
    }
    return rings;
}

// Ellipsoid in one flat swatch colour (eyes, nose, muzzle).
Mesh ellipsoid(const dvec3& centre, const dvec3& poleAxis, const dvec3& downAxis,
               const dvec3& sideAxis, int latitudes, int segments, Swatch swatch)
{
    return ringSurface(ellipsoidRings(centre, poleAxis, downAxis, sideAxis, latitudes, kFurV0, 0.0),
                       segments, swatchPaint(swatch));
}

// Cone standing on an elliptical base disc, pointing along `axis` (its
// length is the height). Used for the ears.
Mesh cone(const dvec3& baseCentre, const dvec3& axis, const dvec3& downAxis, const dvec3& sideAxis,
          int segments, Paint paint)
{
    constexpr int kSteps = 5;
    std::vector<Ring> rings;
    Ring base{baseCentre, glm::normalize(downAxis), glm::normalize(sideAxis), 0.0, 0.0, kFurV0};
    rings.push_back(base);
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        Ring r = base;
        r.centre = baseCentre + axis * t;
        const double shrink = (i == kSteps) ? 0.0 : 1.0 - t;
        r.radiusDown = glm::length(downAxis) * shrink;
        r.radiusSide = glm::length(sideAxis) * shrink;
        r.v = kFurV0 + 0.05 + 0.08 * t;
        rings.push_back(r);
    }
    return ringSurface(rings, segments, paint);
}

// ---------------------------------------------------------------------------
// Tubes: a spine in the xy plane with an elliptical cross-section, closed by
// elliptical caps. A cap whose length equals the (circular) end radius is a
// hemisphere centred on the end point, so two tubes meeting at a joint stay
// closed whichever way they turn.

struct SpineSample {
    double x, y;         // spine point (z = 0)
    double radiusNormal; // cross-section radius within the xy plane
    double radiusSide;   // cross-section radius along z
};

// Which side of the direction of travel (seen from +z) gets the pale u = 0.
enum class Belly { Right, Left };

SpineSample catmullRom(const SpineSample& p0, const SpineSample& p1, const SpineSample& p2,
                       const SpineSample& p3, double t)
{
    const auto blend = [t](double a, double b, double c, double d) {
        return 0.5 * (2.0 * b + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t * t +
                      (3.0 * b - a - 3.0 * c + d) * t * t * t);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y),
            blend(p0.radiusNormal, p1.radiusNormal, p2.radiusNormal, p3.radiusNormal),
            blend(p0.radiusSide, p1.radiusSide, p2.radiusSide, p3.radiusSide)};
}

SpineSample mirrorEnd(const SpineSample& end, const SpineSample& next)
{
    return {2.0 * end.x - next.x, 2.0 * end.y - next.y, 2.0 * end.radiusNormal - next.radiusNormal,
            2.0 * end.radiusSide - next.radiusSide};
}

struct TubeShape {
    int ringsPerSpan;  // rings between two control samples
    int capRings;      // rings in each cap, pole included
    double startCap;   // cap length before the first sample
    double endCap;     // cap length after the last sample
    Belly belly;
    double vStart;     // fur v at the tip of the start cap
};

std::vector<Ring> tubeRings(const std::vector<SpineSample>& controls, const TubeShape& shape)
{
    // Smooth spine through the control samples; each control sample is hit
    // exactly (the torso relies on a ring at x = 0).
    const auto point = [](const SpineSample& s) { return dvec3(s.x, s.y, 0.0); };
    std::vector<SpineSample> spine;
    std::vector<dvec3> tangents;
    const std::size_t n = controls.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const SpineSample p0 = i == 0 ? mirrorEnd(controls[0], controls[1]) : controls[i - 1];
        const SpineSample p3 = i + 2 == n ? mirrorEnd(controls[n - 1], controls[n - 2]) : controls[i + 2];
        for (int k = 0; k < shape.ringsPerSpan; ++k)
            spine.push_back(catmullRom(p0, controls[i], controls[i + 1], p3,
                                       static_cast<double>(k) / shape.ringsPerSpan));
    }
    spine.push_back(controls[n - 1]);

    // Tangents: the curve's own direction at control samples (so a level
    // spine gives a ring exactly square to it), neighbour differences between.
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const std::size_t a = i == 0 ? 0 : i - 1;
        const std::size_t b = i + 1 == spine.size() ? i : i + 1;
        dvec3 d = point(spine[b]) - point(spine[a]);
        const std::size_t c = i / static_cast<std::size_t>(shape.ringsPerSpan);
        if (i % static_cast<std::size_t>(shape.ringsPerSpan) == 0 && c > 0 && c + 1 < n)
            d = point(controls[c + 1]) - point(controls[c - 1]);
        tangents.push_back(glm::normalize(d));
    }

    const dvec3 sideAxis(0.0, 0.0, 1.0);
    const auto frameDown = [&](const dvec3& tangent) {
        const dvec3 left(-tangent.y, tangent.x, 0.0);
        return shape.belly == Belly::Left ? left : -left;
    };

    std::vector<Ring> rings;
    double v = shape.vStart;

    const SpineSample& first = spine.front();
    for (int k = 0; k < shape.capRings; ++k) {
        const double phi = 0.5 * kPi * k / shape.capRings;
        const double s = k == 0 ? 0.0 : std::sin(phi);
        const double back = shape.startCap * std::cos(phi);
        rings.push_back({point(first) - tangents.front() * back, frameDown(tangents.front()), sideAxis,
                         first.radiusNormal * s, first.radiusSide * s,
                         v + (shape.startCap - back) * kFurVPerUnit});
    }
    v += shape.startCap * kFurVPerUnit;

    for (std::size_t i = 0; i < spine.size(); ++i) {
        if (i > 0)
            v += glm::length(point(spine[i]) - point(spine[i - 1])) * kFurVPerUnit;
        rings.push_back({point(spine[i]), frameDown(tangents[i]), sideAxis, spine[i].radiusNormal,
                         spine[i].radiusSide, v});
    }

    const SpineSample& last = spine.back();
    for (int k = shape.capRings - 1; k >= 0; --k) {
        const double phi = 0.5 * kPi * k / shape.capRings;
        const double s = k == 0 ? 0.0 : std::sin(phi);
        const double ahead = shape.endCap * std::cos(phi);
        rings.push_back({point(last) + tangents.back() * ahead, frameDown(tangents.back()), sideAxis,
                         last.radiusNormal * s, last.radiusSide * s, v + ahead * kFurVPerUnit});
    }
    return rings;
}

Mesh tube(const std::vector<SpineSample>& controls, const TubeShape& shape, int segments)
{
    return ringSurface(tubeRings(controls, shape), segments, kFur);
}

// ---------------------------------------------------------------------------
// Torso. One smooth body along x, split at x = 0 into the front half
// (catBody1) and the rear half (catBody2). Normals are computed on the whole
// torso before the split, so the shared ring at x = 0 has identical
// positions, normals and texture coordinates in both files.

constexpr std::array<SpineSample, 6> kTorso{{
    //    x      y   height   half-width     (belly tucks up towards the waist)
    {-1.05,  0.020,  0.370,  0.330},
    {-0.75,  0.025,  0.375,  0.335},
    {-0.40,  0.020,  0.350,  0.310}, // same y as the chest sample: the spine is level at the seam
    { 0.00,  0.000,  0.375,  0.320}, // seam between the halves, centred on the body point
    { 0.30,  0.020,  0.390,  0.335},
    { 0.55,  0.000,  0.385,  0.325},
}};

constexpr double kTorsoCap = 0.28;   // rounded chest and rump length
constexpr int kTorsoSegments = 40;

// The body halves swing against each other about the body point. A ball at
// the body point, round in the xy plane, fills the wedge that opens between
// them; it turns into itself under any z rotation and lies just inside the
// torso in the rest pose.
constexpr double kSeamBallScale = 0.965;

struct TorsoHalves {
    Mesh front;
    Mesh rear;
};

// Triangles of a ring band whose lower ring index lies in [firstRing, endRing).
Mesh bandSlice(const Mesh& whole, int segments, std::size_t firstRing, std::size_t endRing)
{
    Mesh slice;
    const std::size_t row = static_cast<std::size_t>(segments) + 1;
    std::map<std::uint32_t, std::uint32_t> remap;
    for (const auto& t : whole.triangles) {
        const std::size_t ring = std::min({t[0], t[1], t[2]}) / row;
        if (ring < firstRing || ring >= endRing)
            continue;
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

TorsoHalves makeTorso()
{
    const std::vector<SpineSample> controls(kTorso.begin(), kTorso.end());
    const TubeShape shape{6, 9, kTorsoCap, kTorsoCap, Belly::Right, kFurV0 + 0.02};
    const std::vector<Ring> rings = tubeRings(controls, shape);
    Mesh whole = ringBand(rings, kTorsoSegments, kFur);
    finishSurface(whole);

    // Rings run from the rump pole to the chest pole; the seam ring is the
    // fourth control sample, after the rump cap.
    constexpr std::size_t kSeamControl = 3;
    const std::size_t seamRing = static_cast<std::size_t>(shape.capRings + shape.ringsPerSpan * kSeamControl);
    TorsoHalves halves{bandSlice(whole, kTorsoSegments, seamRing, rings.size()),
                       bandSlice(whole, kTorsoSegments, 0, seamRing)};

    // The ball carries the fur of the seam ring, so a bend shows matching fur.
    const double seamV = rings[seamRing].v;
    const SpineSample& seam = kTorso[kSeamControl];
    const double r = seam.radiusNormal * kSeamBallScale;
    const double vSpan = 2.0 * r * kFurVPerUnit;
    halves.front.append(ringSurface(ellipsoidRings(dvec3(0.0), dvec3(-r, 0.0, 0.0), dvec3(0.0, -r, 0.0),
                                                   dvec3(0.0, 0.0, seam.radiusSide * kSeamBallScale), 12,
                                                   seamV - 0.5 * vSpan, vSpan),
                                    24, kFur));
    return halves;
}

// ---------------------------------------------------------------------------
// Head. Origin at the neck joint; the skull sits up and forward of it.

constexpr dvec3 kSkullCentre(0.27, 0.30, 0.0);
constexpr dvec3 kSkullRadii(0.27, 0.25, 0.29); // front-back, height, width

// Point on the skull's surface in direction `dir` from its centre, pulled in
// by `depth` (0 = on the surface).
dvec3 onSkull(const dvec3& dir, double depth)
{
    const dvec3 d = glm::normalize(dir);
    const dvec3 q = d / kSkullRadii;
    return kSkullCentre + d * (1.0 / glm::length(q) - depth);
}

struct FacePiece {
    double dx, dy, dz;      // centre relative to the skull centre
    double rx, ry, rz;      // semi-axes along x, y, z
    Swatch swatch;
};

constexpr std::array<FacePiece, 5> kFacePieces{{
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

constexpr std::array<EyeSpot, 2> kEyes{{
    //  dx     dy     dz
    {0.78, 0.26,  0.50}, // right eye
    {0.78, 0.26, -0.50}, // left eye
}};

struct EarSpot {
    double dx, dy, dz;    // base direction from the skull centre
    double ax, ay, az;    // ear axis (unnormalised)
};

constexpr std::array<EarSpot, 2> kEars{{
    //  dx    dy     dz     ax    ay     az
    {0.05, 0.80,  0.55,  0.05, 1.00,  0.42}, // right ear
    {0.05, 0.80, -0.55,  0.05, 1.00, -0.42}, // left ear
}};

constexpr double kEarHeight = 0.27;
constexpr double kEarHalfWidth = 0.140;
constexpr double kEarHalfThickness = 0.045;

// Whiskers: thin pale tubes fanning out from the whisker pads.
struct Whisker {
    double dy;        // start height relative to the pad centre
    double ex, ey;    // end offset in x and y from the start (z grows outwards)
};

constexpr std::array<Whisker, 3> kWhiskers{{
    //   dy      ex      ey
    { 0.010, -0.040,  0.050},
    {-0.005, -0.020,  0.000},
    {-0.020,  0.000, -0.050},
}};

constexpr double kWhiskerLength = 0.30; // spread along z
constexpr double kWhiskerRadius = 0.0045;

Mesh thinRod(const dvec3& from, const dvec3& to, double radius, Swatch s)
{
    const dvec3 axis = to - from;
    const dvec3 dir = glm::normalize(axis);
    const dvec3 down = perpendicular(dir, dvec3(0.0, -1.0, 0.0));
    const dvec3 side = glm::cross(dir, down);
    std::vector<Ring> rings;
    rings.push_back({from, down, side, 0.0, 0.0, kFurV0});
    rings.push_back({from, down, side, radius, radius, kFurV0});
    rings.push_back({to, down, side, radius * 0.4, radius * 0.4, kFurV0});
    rings.push_back({to + dir * radius * 0.4, down, side, 0.0, 0.0, kFurV0});
    return ringSurface(rings, 6, swatchPaint(s));
}

Mesh makeHead()
{
    Mesh head;

    // Neck: from inside the chest at the joint up into the back of the skull.
    const std::vector<SpineSample> neck{
        //   x     y    radius  radius
        {0.00, 0.00, 0.190, 0.190},
        {0.18, 0.22, 0.200, 0.215},
    };
    head.append(tube(neck, {5, 6, 0.19, 0.20, Belly::Right, kFurV0 + 0.40}, 28));

    // Skull, poles at the nose and the back of the head.
    head.append(ringSurface(
        ellipsoidRings(kSkullCentre, dvec3(kSkullRadii.x, 0.0, 0.0), dvec3(0.0, -kSkullRadii.y, 0.0),
                       dvec3(0.0, 0.0, kSkullRadii.z), 20, kFurV0 + 0.42, 0.22),
        32, kFur));

    for (const FacePiece& p : kFacePieces)
        head.append(ellipsoid(kSkullCentre + dvec3(p.dx, p.dy, p.dz), dvec3(p.rx, 0.0, 0.0),
                              dvec3(0.0, -p.ry, 0.0), dvec3(0.0, 0.0, p.rz), 8, 16, p.swatch));

    for (const EyeSpot& e : kEyes) {
        const dvec3 dir = glm::normalize(dvec3(e.dx, e.dy, e.dz));
        const dvec3 up = perpendicular(dir, dvec3(0.0, 1.0, 0.0));
        const dvec3 across = glm::normalize(glm::cross(up, dir));
        const dvec3 centre = onSkull(dir, 0.012);
        // Almond-shaped iris, a vertical slit pupil and a small highlight.
        head.append(ellipsoid(centre, dir * 0.030, -up * 0.052, across * 0.066, 10, 20, Swatch::Iris));
        head.append(ellipsoid(centre + dir * 0.022, dir * 0.014, -up * 0.044, across * 0.013, 8, 12, Swatch::Pupil));
        head.append(ellipsoid(centre + dir * 0.027 + up * 0.018 + across * 0.018, dir * 0.008,
                              -up * 0.010, across * 0.010, 6, 10, Swatch::White));
    }

    for (const EarSpot& e : kEars) {
        const dvec3 base = onSkull(dvec3(e.dx, e.dy, e.dz), 0.05);
        const dvec3 axis = glm::normalize(dvec3(e.ax, e.ay, e.az));
        const dvec3 facing = perpendicular(axis, dvec3(1.0, 0.0, 0.0)); // the ear opens forwards
        const dvec3 across = glm::normalize(glm::cross(axis, facing));
        head.append(cone(base, axis * kEarHeight, facing * kEarHalfThickness, across * kEarHalfWidth, 20,
                         kFur));
        // Pink inner ear, a smaller flat cone just in front of the outer one.
        head.append(cone(base + facing * 0.022 + axis * 0.03, axis * (kEarHeight * 0.72),
                         facing * (kEarHalfThickness * 0.55), across * (kEarHalfWidth * 0.68), 16,
                         swatchPaint(Swatch::InnerEar)));
    }

    for (const FacePiece& pad : {kFacePieces[0], kFacePieces[1]}) {
        const double outwards = pad.dz > 0.0 ? 1.0 : -1.0;
        for (const Whisker& w : kWhiskers) {
            const dvec3 from = kSkullCentre + dvec3(pad.dx + 0.02, pad.dy + w.dy, pad.dz);
            const dvec3 to = from + dvec3(w.ex, w.ey, outwards * kWhiskerLength);
            head.append(thinRod(from, to, kWhiskerRadius, Swatch::White));
        }
    }
    return head;
}

// ---------------------------------------------------------------------------
// Legs. Thighs hang from their joint down to the knee (the calf joint); the
// top reaches up into the body so it stays covered while swinging. Calves run
// from the knee to a paw with a flat sole at the given height.

constexpr std::array<SpineSample, 4> kFrontThigh{{
    //    x      y    front-back  side
    { 0.000,  0.130,  0.150,  0.125},
    { 0.000,  0.000,  0.148,  0.122},
    {-0.010, -0.220,  0.118,  0.105},
    {-0.020, -0.420,  0.085,  0.085}, // knee = calf joint
}};

constexpr std::array<SpineSample, 4> kRearThigh{{
    //    x      y    front-back  side
    { 0.030,  0.170,  0.200,  0.150},
    { 0.000,  0.000,  0.205,  0.148},
    {-0.030, -0.220,  0.140,  0.115},
    {-0.050, -0.400,  0.088,  0.088}, // knee = calf joint
}};

constexpr std::array<SpineSample, 3> kFrontCalf{{
    //    x      y    front-back  side
    { 0.000,  0.000,  0.085,  0.085}, // knee
    {-0.005, -0.180,  0.070,  0.072},
    { 0.000, -0.330,  0.064,  0.066},
}};

constexpr std::array<SpineSample, 4> kRearCalf{{
    //    x      y    front-back  side
    { 0.000,  0.000,  0.088,  0.088}, // knee
    {-0.060, -0.150,  0.075,  0.074},
    {-0.040, -0.280,  0.064,  0.066}, // hock
    { 0.000, -0.360,  0.062,  0.064},
}};

struct PawShape {
    double x;        // centre x relative to the calf joint
    double sole;     // y of the flat sole relative to the calf joint
    double rx, ry, rz;
};

// Front calf joint is at world y -0.88, rear at -0.85; both soles at -1.30.
constexpr double kPawSoleWorldY = -1.30;
constexpr PawShape kFrontPaw{0.040, kPawSoleWorldY + 0.88, 0.110, 0.072, 0.088};
constexpr PawShape kRearPaw{0.045, kPawSoleWorldY + 0.85, 0.115, 0.072, 0.088};

// Toes: small bumps along the front of the paw.
struct Toe {
    double dx, dz; // offset from the paw centre
};

constexpr std::array<Toe, 4> kToes{{
    //   dx      dz
    {0.080,  0.052},
    {0.094,  0.018},
    {0.094, -0.018},
    {0.080, -0.052},
}};

Mesh paw(const PawShape& p)
{
    // The flat sole: the ellipsoid's lower part is pressed onto the sole plane.
    const double centreY = p.sole + p.ry * 0.75;
    Mesh m = ringBand(ellipsoidRings(dvec3(p.x, centreY, 0.0), dvec3(p.rx, 0.0, 0.0),
                                     dvec3(0.0, -p.ry, 0.0), dvec3(0.0, 0.0, p.rz), 12, kFurV0, 0.1),
                      20, swatchPaint(Swatch::Cream));
    for (auto& v : m.vertices)
        v.position.y = std::max(v.position.y, p.sole);
    finishSurface(m);

    for (const Toe& t : kToes) {
        constexpr double kToeRadius = 0.034;
        Mesh toe = ringBand(ellipsoidRings(dvec3(p.x + t.dx, p.sole + kToeRadius * 0.8, t.dz),
                                           dvec3(kToeRadius, 0.0, 0.0), dvec3(0.0, -kToeRadius, 0.0),
                                           dvec3(0.0, 0.0, kToeRadius * 0.9), 8, kFurV0, 0.1),
                            12, swatchPaint(Swatch::Cream));
        for (auto& v : toe.vertices)
            v.position.y = std::max(v.position.y, p.sole);
        finishSurface(toe);
        m.append(toe);
    }
    return m;
}

template <std::size_t N>
Mesh limb(const std::array<SpineSample, N>& controls, double startCap, double endCap, double vStart)
{
    const std::vector<SpineSample> spine(controls.begin(), controls.end());
    return tube(spine, {5, 7, startCap, endCap, Belly::Right, vStart}, 24);
}

Mesh makeFrontThigh() { return limb(kFrontThigh, 0.13, kFrontThigh[3].radiusNormal, kFurV0 + 0.10); }
Mesh makeRearThigh() { return limb(kRearThigh, 0.16, kRearThigh[3].radiusNormal, kFurV0 + 0.30); }

Mesh makeFrontCalf()
{
    Mesh m = limb(kFrontCalf, kFrontCalf[0].radiusNormal, 0.05, kFurV0 + 0.45);
    m.append(paw(kFrontPaw));
    return m;
}

Mesh makeRearCalf()
{
    Mesh m = limb(kRearCalf, kRearCalf[0].radiusNormal, 0.05, kFurV0 + 0.45);
    m.append(paw(kRearPaw));
    return m;
}

// ---------------------------------------------------------------------------
// Tail: the base runs from the rump down and back to the tip joint, the tip
// curls up and ends in a rounded point.

constexpr std::array<SpineSample, 3> kTailBase{{
    //    x       y     radius radius
    { 0.000,  0.000,  0.085, 0.085},
    {-0.380, -0.110,  0.078, 0.078},
    {-0.745, -0.190,  0.070, 0.070}, // tip joint
}};

constexpr std::array<SpineSample, 4> kTailTip{{
    //    x       y     radius radius
    { 0.000,  0.000,  0.070, 0.070},
    {-0.270,  0.030,  0.064, 0.064},
    {-0.440,  0.190,  0.057, 0.057},
    {-0.510,  0.400,  0.050, 0.050},
}};

Mesh makeTailBase()
{
    const std::vector<SpineSample> spine(kTailBase.begin(), kTailBase.end());
    return tube(spine, {6, 7, kTailBase[0].radiusNormal, kTailBase[2].radiusNormal, Belly::Left, kFurV0 + 0.08},
                24);
}

Mesh makeTailTip()
{
    const std::vector<SpineSample> spine(kTailTip.begin(), kTailTip.end());
    return tube(spine, {6, 7, kTailTip[0].radiusNormal, kTailTip[3].radiusNormal, Belly::Left, kFurV0 + 0.40},
                24);
}

// ---------------------------------------------------------------------------
// Grass patch: a low box whose top is where the paws stand. The scene
// places it with translate(0, -2.5, 0) * scale(3, 1, 1).

constexpr double kGrassTop = kPawSoleWorldY + 2.5;
constexpr double kGrassBottom = kGrassTop - 0.2;
constexpr double kGrassHalfX = 2.0;   // model units; the scene stretches x by 3
constexpr double kGrassHalfZ = 2.0;
constexpr int kGrassGrid = 8;         // top quads per side

Mesh makeGrass()
{
    Mesh m;
    const auto addQuad = [&m](const std::array<dvec3, 4>& p, const std::array<dvec2, 4>& uv, const dvec3& n) {
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (int k = 0; k < 4; ++k)
            m.vertices.push_back({p[k], n, uv[k]});
        m.triangles.push_back({base, base + 1, base + 2});
        m.triangles.push_back({base, base + 2, base + 3});
    };
    const auto uvOf = [](double x, double z) {
        return dvec2((x + kGrassHalfX) / (2.0 * kGrassHalfX), (kGrassHalfZ - z) / (2.0 * kGrassHalfZ));
    };

    // Top, as a grid so lighting is sampled across it; counter-clockwise from above.
    for (int i = 0; i < kGrassGrid; ++i) {
        for (int j = 0; j < kGrassGrid; ++j) {
            const double x0 = -kGrassHalfX + 2.0 * kGrassHalfX * i / kGrassGrid;
            const double x1 = -kGrassHalfX + 2.0 * kGrassHalfX * (i + 1) / kGrassGrid;
            const double z0 = -kGrassHalfZ + 2.0 * kGrassHalfZ * j / kGrassGrid;
            const double z1 = -kGrassHalfZ + 2.0 * kGrassHalfZ * (j + 1) / kGrassGrid;
            addQuad({dvec3(x0, kGrassTop, z1), dvec3(x1, kGrassTop, z1), dvec3(x1, kGrassTop, z0),
                     dvec3(x0, kGrassTop, z0)},
                    {uvOf(x0, z1), uvOf(x1, z1), uvOf(x1, z0), uvOf(x0, z0)}, dvec3(0.0, 1.0, 0.0));
        }
    }

    const double t = kGrassTop, b = kGrassBottom, X = kGrassHalfX, Z = kGrassHalfZ;
    const std::array<dvec2, 4> sideUv{dvec2(0.0, 0.0), dvec2(1.0, 0.0), dvec2(1.0, 0.05), dvec2(0.0, 0.05)};
    addQuad({dvec3(-X, b, Z), dvec3(X, b, Z), dvec3(X, t, Z), dvec3(-X, t, Z)}, sideUv, dvec3(0, 0, 1));
    addQuad({dvec3(X, b, -Z), dvec3(-X, b, -Z), dvec3(-X, t, -Z), dvec3(X, t, -Z)}, sideUv, dvec3(0, 0, -1));
    addQuad({dvec3(X, b, Z), dvec3(X, b, -Z), dvec3(X, t, -Z), dvec3(X, t, Z)}, sideUv, dvec3(1, 0, 0));
    addQuad({dvec3(-X, b, -Z), dvec3(-X, b, Z), dvec3(-X, t, Z), dvec3(-X, t, -Z)}, sideUv, dvec3(-1, 0, 0));
    addQuad({dvec3(-X, b, -Z), dvec3(X, b, -Z), dvec3(X, b, Z), dvec3(-X, b, Z)},
            {uvOf(-X, -Z), uvOf(X, -Z), uvOf(X, Z), uvOf(-X, Z)}, dvec3(0, -1, 0));
    return m;
}

// ---------------------------------------------------------------------------
// Procedural textures. Noise is value noise over an integer hash lattice,
// periodic in x so the fur wraps round the body without a seam.

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

double lattice(int x, int y, int periodX, std::uint32_t seed)
{
    const int wx = ((x % periodX) + periodX) % periodX;
    return (hash(static_cast<std::uint32_t>(wx), static_cast<std::uint32_t>(y + 4096), seed) & 0xffffu) /
           65535.0;
}

// Smooth value noise in [0, 1]; periodic in x with period periodX.
double valueNoise(double x, double y, int periodX, std::uint32_t seed)
{
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3.0 - 2.0 * fx), sy = fy * fy * (3.0 - 2.0 * fy);
    const double a = lattice(ix, iy, periodX, seed), b = lattice(ix + 1, iy, periodX, seed);
    const double c = lattice(ix, iy + 1, periodX, seed), d = lattice(ix + 1, iy + 1, periodX, seed);
    return (a + (b - a) * sx) * (1.0 - sy) + (c + (d - c) * sx) * sy;
}

double fbm(double x, double y, int periodX, std::uint32_t seed)
{
    double sum = 0.0, amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x, y, periodX, seed + static_cast<std::uint32_t>(octave));
        x *= 2.0;
        y *= 2.0;
        periodX *= 2;
        amplitude *= 0.5;
    }
    return sum / 0.9375;
}

double smoothstep(double e0, double e1, double x)
{
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

dvec3 mix(const dvec3& a, const dvec3& b, double t) { return a + (b - a) * t; }

struct Image {
    int width, height;
    std::vector<std::uint8_t> rgb;

    void set(int x, int y, const dvec3& c)
    {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        for (int k = 0; k < 3; ++k)
            rgb[i + k] = static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0, 1.0) * 255.0));
    }
};

constexpr dvec3 kFurOrange(0.86, 0.52, 0.22);
constexpr dvec3 kFurStripe(0.46, 0.22, 0.07);
constexpr dvec3 kFurCream(0.96, 0.88, 0.72);
constexpr double kStripesAlongFur = 15.0; // dark bands over the full fur height

Image makeFurTexture()
{
    Image img{kFurSize, kFurSize, std::vector<std::uint8_t>(kFurSize * kFurSize * 3)};
    const int furRows = static_cast<int>(std::lround(kFurSize * (1.0 - kFurV0)));
    for (int y = 0; y < furRows; ++y) {
        for (int x = 0; x < kFurSize; ++x) {
            const double u = (x + 0.5) / kFurSize;
            const double t = 1.0 - (y + 0.5) / furRows; // 0 at the bottom of the fur area

            // u = 0 (and 1) is the belly side of every part, u = 0.5 the back.
            const double v = 1.0 - (y + 0.5) / kFurSize;
            const double rump = 1.0 - smoothstep(kRumpV - 0.035, kRumpV, v);
            const double belly = (0.5 + 0.5 * std::cos(2.0 * kPi * u)) * (1.0 - rump);
            const double wobble = fbm(u * 6.0, t * 10.0, 6, 11u) - 0.5;
            const double phase = t * kStripesAlongFur + 0.9 * wobble + 0.25 * std::cos(4.0 * kPi * u);
            const double band = 0.5 + 0.5 * std::cos(2.0 * kPi * phase);
            const double breakUp = smoothstep(0.25, 0.55, fbm(u * 16.0, t * 24.0, 16, 23u));
            const double stripe = smoothstep(0.55, 0.85, band) * breakUp * (1.0 - smoothstep(0.35, 0.75, belly));

            const double dorsal = std::exp(-std::pow((u - 0.5) / 0.07, 2.0));
            dvec3 c = mix(kFurOrange, kFurStripe, 0.35 * dorsal);
            c = mix(c, kFurStripe, stripe);
            c = mix(c, kFurCream, smoothstep(0.55, 0.9, belly));
            c = mix(c, kFurCream, smoothstep(kBibV, kBibV + 0.025, v));

            // Fur strands: fine noise stretched along v.
            const double strands = valueNoise(u * 256.0, t * 96.0, 256, 37u) - 0.5;
            const double grain = (hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 41u) & 0xffu) / 255.0 - 0.5;
            c *= 1.0 + 0.12 * strands + 0.08 * grain;
            img.set(x, y, c);
        }
    }
    for (int y = furRows; y < kFurSize; ++y) {
        for (int x = 0; x < kFurSize; ++x) {
            const int cell = x / kSwatchWidth;
            dvec3 c(0.5);
            if (cell < static_cast<int>(kSwatches.size()))
                c = dvec3(kSwatches[cell].r, kSwatches[cell].g, kSwatches[cell].b) / 255.0;
            img.set(x, y, c);
        }
    }
    return img;
}

constexpr int kGrassWidth = 768;  // 3:1, as the scene stretches the patch 3x along x
constexpr int kGrassHeight = 256;

Image makeGrassTexture()
{
    Image img{kGrassWidth, kGrassHeight, std::vector<std::uint8_t>(kGrassWidth * kGrassHeight * 3)};
    const dvec3 dark(0.16, 0.38, 0.10), light(0.45, 0.72, 0.22), dry(0.62, 0.66, 0.30);
    for (int y = 0; y < kGrassHeight; ++y) {
        for (int x = 0; x < kGrassWidth; ++x) {
            const double fx = x / 16.0, fy = y / 16.0;
            const double patches = fbm(fx * 0.25, fy * 0.25, kGrassWidth / 64, 51u);
            const double blades = valueNoise(x / 2.0, y / 7.0, kGrassWidth / 2, 53u);
            const double tips = (hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 59u) & 0xffu) / 255.0;
            dvec3 c = mix(dark, light, smoothstep(0.2, 0.8, 0.6 * blades + 0.4 * patches));
            c = mix(c, dry, 0.35 * smoothstep(0.62, 0.8, patches));
            c *= 0.9 + 0.2 * tips;
            img.set(x, y, c);
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// Writers

std::string number(double value)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.5f", value);
    std::string s(buf);
    if (s == "-0.00000")
        s = "0.00000";
    return s;
}

bool writeText(const std::filesystem::path& path, const std::string& text)
{
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make_cat_models: cannot write %s\n", path.string().c_str());
        return false;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

bool writeObj(const std::filesystem::path& dir, const std::string& name, const std::string& material,
              const Mesh& mesh)
{
    std::string obj = "# Kelvara " + name + ", written by make_cat_models\n";
    obj += "mtllib " + name + ".mtl\no " + name + "\n";
    for (const auto& v : mesh.vertices)
        obj += "v " + number(v.position.x) + " " + number(v.position.y) + " " + number(v.position.z) + "\n";
    for (const auto& v : mesh.vertices)
        obj += "vt " + number(v.uv.x) + " " + number(v.uv.y) + "\n";
    for (const auto& v : mesh.vertices)
        obj += "vn " + number(v.normal.x) + " " + number(v.normal.y) + " " + number(v.normal.z) + "\n";
    obj += "usemtl " + material + "\n";
    for (const auto& t : mesh.triangles) {
        obj += "f";
        for (auto i : t) {
            const std::string k = std::to_string(i + 1);
            obj += " " + k + "/" + k + "/" + k;
        }
        obj += "\n";
    }
    return writeText(dir / (name + ".obj"), obj);
}

bool writeMtl(const std::filesystem::path& dir, const std::string& name, const std::string& material,
              const std::string& texture, double specular)
{
    const std::string ks = number(specular);
    const std::string mtl = "# Kelvara " + name + " material, written by make_cat_models\n"
                            "newmtl " + material + "\n"
                            "Ka 1.00000 1.00000 1.00000\n"
                            "Kd 1.00000 1.00000 1.00000\n"
                            "Ks " + ks + " " + ks + " " + ks + "\n"
                            "Ns 24.00000\n"
                            "d 1.00000\n"
                            "illum 2\n"
                            "map_Kd " + texture + "\n";
    return writeText(dir / (name + ".mtl"), mtl);
}

bool writePng(const std::filesystem::path& path, const Image& img)
{
    if (!stbi_write_png(path.string().c_str(), img.width, img.height, 3, img.rgb.data(), img.width * 3)) {
        std::fprintf(stderr, "make_cat_models: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cat_models <model-dir>\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    const std::filesystem::path catDir = root / "cat";
    const std::filesystem::path grassDir = root / "grass";
    std::error_code ec;
    std::filesystem::create_directories(catDir, ec);
    std::filesystem::create_directories(grassDir, ec);

    const char* furMaterial = "catFur";
    const char* furTexture = "catFur.png";

    const TorsoHalves torso = makeTorso();
    const std::vector<std::pair<std::string, Mesh>> parts{
        {"catBody1", torso.front},       {"catBody2", torso.rear},     {"catHead", makeHead()},
        {"catThigh", makeFrontThigh()},  {"catCalf", makeFrontCalf()}, {"catThigh2", makeRearThigh()},
        {"catCalf2", makeRearCalf()},    {"catTail1", makeTailBase()}, {"catTail2", makeTailTip()},
    };

    bool ok = writePng(catDir / furTexture, makeFurTexture());
    for (const auto& [name, mesh] : parts) {
        ok = writeObj(catDir, name, furMaterial, mesh) && ok;
        ok = writeMtl(catDir, name, furMaterial, furTexture, 0.15) && ok;
        std::printf("%-10s %6zu vertices %6zu triangles\n", name.c_str(), mesh.vertices.size(),
                    mesh.triangles.size());
    }

    const Mesh grass = makeGrass();
    ok = writePng(grassDir / "grass.png", makeGrassTexture()) && ok;
    ok = writeObj(grassDir, "grass", "grass", grass) && ok;
    ok = writeMtl(grassDir, "grass", "grass", "grass.png", 0.05) && ok;
    std::printf("%-10s %6zu vertices %6zu triangles\n", "grass", grass.vertices.size(), grass.triangles.size());

    return ok ? 0 : 1;
}
