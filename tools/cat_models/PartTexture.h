// PartTexture.h
// Cuts the fur atlas down to what one part samples: the bands of rows that
// its triangles cover, stacked into an image of their own, with the part's
// texture coordinates moved onto it. Thin parts take the atlas narrowed too
// (neighbouring texels averaged): their fur goes round a small girth, so the
// full width is more texels than the screen ever shows of them.
#pragma once

#include "Surface.h"
#include "Textures.h"

// The atlas rows under the mesh's triangles, each band with a few rows of
// its surroundings so that filtering reads what it read in the atlas; the
// image's height is a power of two (padded with further atlas rows). `width`
// divides the atlas's width by a power of two.
Image cutAtlasForPart(const Image& atlas, Mesh& mesh, int width);
