// Suit symbols: flat small icons, and big ones with a light-to-dark fill and a gloss so the
// trump reads at a glance on the green table.
#include "SymbolArt.h"

#include "PictureCanvas.h"
#include "scene/AtlasSizes.h"

#include <QLinearGradient>

namespace atlasgen {

namespace {

constexpr double SMALL_SUIT_INK = 20.0; // of the 24 logical units, leaving room for antialiasing
constexpr double BIG_SUIT_INK = 70.0;   // of 80
constexpr double BIG_SUIT_OUTLINE = 1.0;

QSizeF sizeOf(scene::PictureSize size)
{
    return {size.width, size.height};
}

QLinearGradient bigSuitFill(Suit suit, const QRectF& box)
{
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    if (isRed(suit)) {
        fill.setColorAt(0, QColor(0xf0, 0x3c, 0x44));
        fill.setColorAt(1, QColor(0x9c, 0x0a, 0x14));
    } else {
        fill.setColorAt(0, QColor(0x4a, 0x4a, 0x56));
        fill.setColorAt(1, QColor(0x0c, 0x0c, 0x10));
    }
    return fill;
}

// A soft highlight over the upper part of the shape, as if lit from above left.
void paintGloss(QPainter& painter, const QPainterPath& outline)
{
    const QRectF box = outline.boundingRect();
    QPainterPath gloss;
    gloss.addEllipse(QRectF(box.left() - box.width() * 0.1, box.top() - box.height() * 0.45,
                            box.width() * 0.95, box.height() * 0.95));
    QLinearGradient shine(box.topLeft(), QPointF(box.left(), box.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(gloss.intersected(outline), shine);
}

} // namespace

QPainterPath bigSuitOutline(Suit suit, QPointF centre)
{
    return suitPathAt(suit, centre, BIG_SUIT_INK);
}

QImage paintSmallSuit(Suit suit, double pixelRatio)
{
    const QSizeF size = sizeOf(scene::SMALL_SUIT_SIZE);
    PictureCanvas canvas(size, pixelRatio);
    paintPip(canvas.painter(), suit, QPointF(size.width() / 2, size.height() / 2), SMALL_SUIT_INK);
    return canvas.finish();
}

QImage paintBigSuit(Suit suit, double pixelRatio)
{
    const QSizeF size = sizeOf(scene::BIG_SUIT_SIZE);
    PictureCanvas canvas(size, pixelRatio);
    QPainter& painter = canvas.painter();
    const QPainterPath outline = bigSuitOutline(suit, QPointF(size.width() / 2, size.height() / 2));
    painter.fillPath(outline, bigSuitFill(suit, outline.boundingRect()));
    paintGloss(painter, outline);
    painter.strokePath(outline, QPen(suitColor(suit).darker(160), BIG_SUIT_OUTLINE));
    return canvas.finish();
}

} // namespace atlasgen
