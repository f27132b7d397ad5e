/*
 * Measures the text at its scaled size, makes a transparent image with a margin around it, and
 * paints the lettering as a path.
 */
#include "TextRaster.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tarvel {

QImage rasterText(const TextStyle& style, double pixelScale)
{
    const double scale = std::clamp(pixelScale, 0.25, 8.0);
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.fontSize * scale))));
    font.setBold(style.bold);
    const QFontMetricsF metrics(font);
    // At scale 1.5 a 16 pixel font becomes 24 and the edge rounds to 2, added on each side.
    const double edge = std::max(1.0, std::round(scale));
    const QSizeF size(std::ceil(metrics.horizontalAdvance(style.text) + 2 * edge),
                      std::ceil(metrics.height() + 2 * edge));
    QImage image(size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor color = QColor::fromRgba(style.color);
    QPainterPath path;
    path.addText(QPointF(edge, edge + metrics.ascent()), font, style.text);
    if (color.lightnessF() > 0.5) {
        // The pen is centred on the outline, so half its width falls outside the letters and fills
        // the margin.
        painter.setPen(QPen(QColor(0, 0, 0, 170), 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    // Filling last covers the inner half of the stroke.
    painter.fillPath(path, color);
    return image;
}

} // namespace tarvel
