// Noise.h
// Deterministic noise for the procedural textures: value noise over an
// integer hash lattice, periodic in x so that fur wraps round a part without
// a seam. Nothing depends on the standard library's random distributions.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

// Smooth value noise in [0, 1]; periodic in x with period periodX.
double valueNoise(double x, double y, int periodX, std::uint32_t seed);

// Four octaves of value noise, normalised to [0, 1].
double fbm(double x, double y, int periodX, std::uint32_t seed);

double smoothstep(double e0, double e1, double x);

glm::dvec3 mix(const glm::dvec3& a, const glm::dvec3& b, double t);
