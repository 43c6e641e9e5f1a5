// GoldenTolerance.h
// How far a frame may be from its reference picture: another rasteriser may
// differ by a few levels on edges.
#pragma once

constexpr int channelTolerance = 3;
constexpr long differingPixelBudget = 800 * 600 / 500;
