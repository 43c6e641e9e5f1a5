// Tube.h
// Tubes: a spine in the xy plane with an elliptical cross-section, closed by
// elliptical caps. A cap whose length equals the (circular) end radius is a
// hemisphere centred on the end point, so two tubes meeting at a joint stay
// closed whichever way they turn.
#pragma once

#include <vector>

#include "Surface.h"

struct SpineSample {
    double x, y;          // spine point (z = 0)
    double radiusNormal;  // cross-section radius within the xy plane
    double radiusSide;    // cross-section radius along z
};

// Which side of the direction of travel (seen from +z) gets the pale u = 0.
enum class Belly { Right, Left };

struct TubeShape {
    int ringsPerSpan;  // rings between two control samples
    int capRings;      // rings in each cap, pole included
    double startCap;   // cap length before the first sample
    double endCap;     // cap length after the last sample
    Belly belly;
    double vStart;  // fur v at the tip of the start cap
};

// The rings of a smooth spine through the control samples, caps included.
// Each control sample is hit exactly (the torso relies on a ring at x = 0).
std::vector<Ring> tubeRings(const std::vector<SpineSample>& controls, const TubeShape& shape);

// The tube in fur, finished.
Mesh tube(const std::vector<SpineSample>& controls, const TubeShape& shape, int segments);
