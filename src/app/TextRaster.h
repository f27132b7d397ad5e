// Draws the text of a text node into an image, sharp at the scale it is shown at.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace tarvel {

struct TextStyle {
    QString text;
    double fontSize = 16; // logical pixels
    std::uint32_t color = 0xFFFFFFFF;
    bool bold = false;
    bool operator==(const TextStyle& other) const = default;
};

// An image of the text at `pixelScale` image pixels per logical pixel. Light lettering gets a
// thin dark edge, so a name stays readable on the carpet and on the green of the table.
QImage rasterText(const TextStyle& style, double pixelScale);

} // namespace tarvel
