// Noise.cpp
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace {

double lattice(int x, int y, int periodX, std::uint32_t seed) {
    // The remainder of a negative x is negative in C++, hence the second step: x = -1 with period
    // 8 gives -1, then 7. periodX must be positive.
    const int wx = ((x % periodX) + periodX) % periodX;
    return (hash(static_cast<std::uint32_t>(wx), static_cast<std::uint32_t>(y + 4096), seed) & 0xffffu) / 65535.0;
}

}  // namespace

// Unsigned overflow wraps, so results are the same on every platform. The shifts fold high bits
// down into the low 16, which are all that lattice keeps.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

double valueNoise(double x, double y, int periodX, std::uint32_t seed) {
    // floor, not a plain cast, keeps cells even below zero: -0.25 falls in cell -1 with fx = 0.75.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3.0 - 2.0 * fx), sy = fy * fy * (3.0 - 2.0 * fy);
    const double a = lattice(ix, iy, periodX, seed), b = lattice(ix + 1, iy, periodX, seed);
    const double c = lattice(ix, iy + 1, periodX, seed), d = lattice(ix + 1, iy + 1, periodX, seed);
    return (a + (b - a) * sx) * (1.0 - sy) + (c + (d - c) * sx) * sy;
}

double fbm(double x, double y, int periodX, std::uint32_t seed) {
    double sum = 0.0, amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x, y, periodX, seed + static_cast<std::uint32_t>(octave));
        x *= 2.0;
        y *= 2.0;
        // The period doubles along with x, so every octave still repeats over the caller's
        // original period.
        periodX *= 2;
        amplitude *= 0.5;
    }
    // The amplitudes sum to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375.
    return sum / 0.9375;
}

double smoothstep(double e0, double e1, double x) {
    // e0 and e1 must differ; with e0 above e1 the ramp falls instead of rising.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

glm::dvec3 mix(const glm::dvec3& a, const glm::dvec3& b, double t) { return a + (b - a) * t; }
