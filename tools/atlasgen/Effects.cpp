// Integer box blurs and a hash-based noise, so baked effects come out byte for byte the same.
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace atlasgen {

namespace {

// Softens, brightens and generates pixel data with results that repeat exactly. blurred turns
// sigma into a whole box radius and runs blurRows and blurColumns three times, both relying on
// boxLine for the running sum. The channels are treated alike, so premultiplied colours stay at or
// below their alpha.
constexpr int BLUR_PASSES = 3;
constexpr int CHANNELS = 4;

// Three box passes of radius r give a variance of r (r + 1); pick the r nearest to sigma squared.
int boxRadiusFor(double sigma)
{
    const double target = sigma * sigma;
    int radius = 0;
    while ((radius + 1) * (radius + 2) <= target)
        ++radius;
    // For sigma 3 the target is 9; the loop stops at radius 2, with 6 below and 12 above. The tie
    // keeps the smaller radius.
    const double below = radius * (radius + 1);
    const double above = (radius + 1) * (radius + 2);
    return (target - below > above - target) ? radius + 1 : radius;
}

// One box pass over `count` pixels, `stride` bytes apart, reading from `in` and writing to `out`.
void boxLine(const uchar* in, uchar* out, int count, int stride, int radius)
{
    const int width = 2 * radius + 1;
    for (int c = 0; c < CHANNELS; ++c) {
        int sum = 0;
        // The window starts centred on pixel 0. Pixels beyond the ends add nothing, yet the sum is
        // still divided by the full width, so edges fade out.
        for (int i = 0; i <= std::min(radius, count - 1); ++i)
            sum += in[i * stride + c];
        for (int i = 0; i < count; ++i) {
            out[i * stride + c] = static_cast<uchar>((sum + width / 2) / width);
            const int entering = i + radius + 1;
            const int leaving = i - radius;
            if (entering < count)
                sum += in[entering * stride + c];
            // Reads a pixel whose output is already written, so `in` and `out` must not overlap;
            // both callers copy the line first.
            if (leaving >= 0)
                sum -= in[leaving * stride + c];
        }
    }
}

void blurRows(QImage& image, int radius)
{
    std::vector<uchar> line(static_cast<std::size_t>(image.width()) * CHANNELS);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        std::copy(row, row + line.size(), line.begin());
        boxLine(line.data(), row, image.width(), CHANNELS, radius);
    }
}

void blurColumns(QImage& image, int radius)
{
    const int stride = static_cast<int>(image.bytesPerLine());
    std::vector<uchar> column(static_cast<std::size_t>(image.height()) * CHANNELS);
    std::vector<uchar> result(column.size());
    for (int x = 0; x < image.width(); ++x) {
        uchar* top = image.bits() + x * CHANNELS;
        for (int y = 0; y < image.height(); ++y)
            std::copy(top + y * stride, top + y * stride + CHANNELS, column.begin() + y * CHANNELS);
        boxLine(column.data(), result.data(), image.height(), CHANNELS, radius);
        for (int y = 0; y < image.height(); ++y)
            std::copy(result.begin() + y * CHANNELS, result.begin() + (y + 1) * CHANNELS, top + y * stride);
    }
}

} // namespace

QImage blurred(const QImage& image, double sigmaPixels)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int radius = boxRadiusFor(sigmaPixels);
    // Reached when sigma squared is at most 1, for example sigma 0.8.
    if (radius == 0)
        return result;
    for (int pass = 0; pass < BLUR_PASSES; ++pass) {
        blurRows(result, radius);
        blurColumns(result, radius);
    }
    return result;
}

// Expects a factor of zero or more, as only the upper end is clamped.
void strengthen(QImage& image, double factor)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int i = 0; i < image.width() * CHANNELS; ++i)
            row[i] = static_cast<uchar>(std::min(255L, std::lround(row[i] * factor)));
    }
}

double latticeNoise(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // Keeps the top 24 bits and divides by 2^24, so the largest result stays just under 1.
    return (h >> 8) / 16777216.0;
}

} // namespace atlasgen
