// Suit outlines built from curves; a pip is one path so it fills, strokes and blurs cleanly.
#include "SuitShapes.h"

#include <QPainter>
#include <QTransform>

#include <array>

namespace atlasgen {

namespace {

// A heart's outline: the left half runs from the bottom tip up to the dip, the right half mirrors it.
QPainterPath makeHeart()
{
    QPainterPath p;
    p.moveTo(0, 47);
    p.cubicTo(-16, 30, -50, 8, -50, -20);
    p.cubicTo(-50, -38, -38, -48, -25, -48);
    p.cubicTo(-12, -48, -3, -40, 0, -29);
    p.cubicTo(3, -40, 12, -48, 25, -48);
    p.cubicTo(38, -48, 50, -38, 50, -20);
    p.cubicTo(50, 8, 16, 30, 0, 47);
    p.closeSubpath();
    return p;
}

QPainterPath makeDiamond()
{
    QPainterPath p;
    p.moveTo(0, -50);
    p.cubicTo(10, -30, 24, -14, 40, 0);
    p.cubicTo(24, 14, 10, 30, 0, 50);
    p.cubicTo(-10, 30, -24, 14, -40, 0);
    p.cubicTo(-24, -14, -10, -30, 0, -50);
    p.closeSubpath();
    return p;
}

// The flared foot shared by spade and club, from the body's centre down to the base.
QPainterPath makeStem(double topY)
{
    QPainterPath p;
    p.moveTo(-4, topY);
    p.lineTo(4, topY);
    p.cubicTo(5, 30, 10, 42, 18, 49);
    p.lineTo(-18, 49);
    p.cubicTo(-10, 42, -5, 30, -4, topY);
    p.closeSubpath();
    return p;
}

QPainterPath makeSpade()
{
    QPainterPath body;
    body.moveTo(0, -50);
    body.cubicTo(14, -30, 50, -12, 50, 12);
    body.cubicTo(50, 28, 38, 37, 25, 37);
    body.cubicTo(14, 37, 6, 31, 2, 24);
    body.lineTo(-2, 24);
    body.cubicTo(-6, 31, -14, 37, -25, 37);
    body.cubicTo(-38, 37, -50, 28, -50, 12);
    body.cubicTo(-50, -12, -14, -30, 0, -50);
    body.closeSubpath();
    return body.united(makeStem(10)).simplified();
}

QPainterPath makeClub()
{
    constexpr double LEAF_RADIUS = 22;
    QPainterPath p;
    p.addEllipse(QPointF(0, -26), LEAF_RADIUS, LEAF_RADIUS);
    p.addEllipse(QPointF(-26, 12), LEAF_RADIUS, LEAF_RADIUS);
    p.addEllipse(QPointF(26, 12), LEAF_RADIUS, LEAF_RADIUS);
    QPainterPath heart; // fills the gap between the three leaves
    heart.moveTo(0, -12);
    heart.lineTo(14, 8);
    heart.lineTo(0, 22);
    heart.lineTo(-14, 8);
    heart.closeSubpath();
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(heart).united(makeStem(8)).simplified();
}

} // namespace

Suit suitFromWord(const QString& word)
{
    if (word == QLatin1String("harten"))
        return Suit::Harten;
    if (word == QLatin1String("schoppen"))
        return Suit::Schoppen;
    if (word == QLatin1String("ruiten"))
        return Suit::Ruiten;
    return Suit::Klaveren;
}

bool isRed(Suit suit)
{
    return suit == Suit::Harten || suit == Suit::Ruiten;
}

QColor suitColor(Suit suit)
{
    return isRed(suit) ? QColor(0xc8, 0x14, 0x1e) : QColor(0x1c, 0x1c, 0x22);
}

const QPainterPath& suitPath(Suit suit)
{
    static const std::array<QPainterPath, 4> paths{makeHeart(), makeSpade(), makeDiamond(), makeClub()};
    return paths[static_cast<int>(suit)];
}

QPainterPath suitPathAt(Suit suit, QPointF centre, double size, bool upsideDown)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(size / SUIT_PATH_BOX, size / SUIT_PATH_BOX);
    if (upsideDown)
        t.rotate(180);
    return t.map(suitPath(suit));
}

void paintPip(QPainter& painter, Suit suit, QPointF centre, double size, bool upsideDown)
{
    painter.fillPath(suitPathAt(suit, centre, size, upsideDown), suitColor(suit));
}

} // namespace atlasgen
