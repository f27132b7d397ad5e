// Soft effects baked into pictures: a Gaussian-like blur and deterministic noise.
#pragma once

#include <QImage>

#include <cstdint>

namespace atlasgen {

// Blurs a premultiplied image with three box passes per direction, approximating a Gaussian of
// the given standard deviation in pixels. Pixels outside the image count as transparent.
QImage blurred(const QImage& image, double sigmaPixels);

// Multiplies every channel of a premultiplied image, clamping at full strength (a glow's "strength").
void strengthen(QImage& image, double factor);

// A repeatable pseudo-random number in [0, 1) for a lattice point; the same inputs always give
// the same number, on every machine.
double latticeNoise(std::uint32_t x, std::uint32_t y, std::uint32_t seed);

} // namespace atlasgen
