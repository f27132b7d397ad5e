// Court figures built from a few flat shapes with dark outlines, in the four classic court inks.
#include "CourtFigures.h"

#include "CardFacePainter.h"

#include <QPainter>
#include <QPainterPath>

namespace atlasgen {

namespace {

// Draws the upper half of a court card's figure from outlined paths, in units where y = 0 is the
// card's middle line and negative y is up. courtLook picks the inks for a suit and value, and
// paintCourtHalf hands that look to the painting helpers from back to front: pip, held object,
// robe, head, collar, arm. Later shapes hide the edges of earlier ones, so that order is part of
// the drawing. The helpers leave pen and brush changed; paintCourtHalf saves and restores the
// caller's painter state around them.
const QColor COURT_RED(0xb8, 0x22, 0x2a);
const QColor COURT_BLUE(0x26, 0x4a, 0x9a);
const QColor COURT_YELLOW(0xee, 0xc0, 0x3a);
const QColor OUTLINE(0x2a, 0x22, 0x1e);
const QColor SKIN(0xf7, 0xd8, 0xb8);
const QColor ERMINE(0xfd, 0xfb, 0xf4);
const QColor STEEL(0xd4, 0xd9, 0xe0);
const QColor WOOD(0x8a, 0x5a, 0x2b);
// Outline width in figure units; it scales with the painter, so on the head it comes out as 0.45 *
// 1.1 = 0.495.
constexpr double LINE = 0.45;
// The y that stays put when the head is enlarged; it equals the top edge of the robe, so head and
// body keep meeting there.
constexpr double NECK_Y = -19.5;
// The highest head shapes, the crown's middle ball and the feather's tip, reach y = -42, which
// becomes -19.5 - 1.1 * 22.5 = -44.25. A scale above about 1.17 would push them past the top of
// the space at -46.
constexpr double HEAD_SCALE = 1.1;

QPen outlinePen(double width = LINE)
{
    // Round joins keep sharp corners, such as the points of the crown, from growing long mitred
    // spikes.
    return QPen(OUTLINE, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The stroke is centred on the path, so half the line width falls outside the shape. Pen and brush
// stay set afterwards, so code that draws something else next has to choose its own.
void fillOutlined(QPainter& painter, const QPainterPath& path, const QColor& fill)
{
    painter.setPen(outlinePen());
    painter.setBrush(fill);
    painter.drawPath(path);
}

// The outline ends at y = 1, one unit past the middle line, so a half and its turned twin overlap
// there instead of leaving a seam.
QPainterPath robePath()
{
    QPainterPath p;
    p.moveTo(-19, 1);
    p.lineTo(-19, -9);
    p.cubicTo(-19, -14, -15, -17, -8, -18.5);
    p.lineTo(-3, -19.5);
    p.lineTo(3, -19.5);
    p.lineTo(8, -18.5);
    p.cubicTo(15, -17, 19, -14, 19, -9);
    p.lineTo(19, 1);
    p.closeSubpath();
    return p;
}

// Half of a gold belt with its buckle along the middle line; the turned half completes it.
void paintBelt(QPainter& painter, const CourtLook& look)
{
    QPainterPath belt;
    // Spans y = -2.2 to 0.8; together with the turned half the belt covers -2.2 to 2.2.
    belt.addRect(QRectF(-19, -2.2, 38, 3));
    fillOutlined(painter, belt, look.trim);
    QPainterPath buckle;
    buckle.addRoundedRect(QRectF(-3, -3.4, 6, 5), 0.8, 0.8);
    fillOutlined(painter, buckle, COURT_YELLOW);
    painter.setPen(outlinePen(0.35));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(-1.4, -1.8, 2.8, 3));
}

void paintRobe(QPainter& painter, const CourtLook& look)
{
    fillOutlined(painter, robePath(), look.robe);
    QPainterPath placket;
    placket.addRect(QRectF(-4, -19.5, 8, 20.5));
    fillOutlined(painter, placket, look.placket);
    painter.setPen(Qt::NoPen);
    painter.setBrush(COURT_GOLD);
    // Four buttons, at y = -15.5, -11.5, -7.5 and -3.5. The buckle starts at -3.4 and is painted
    // later, so it covers the lower part of the last one.
    for (double y = -15.5; y < 0; y += 4)
        painter.drawEllipse(QPointF(0, y), 0.9, 0.9);
    // Side bands of the robe, in the third ink so every court shows red, blue and yellow.
    painter.setPen(QPen(look.trim, 1.4));
    painter.drawLine(QPointF(-11, -17), QPointF(-12, 1));
    // These two edges lie 0.7 to either side of the band, half its width of 1.4.
    painter.setPen(QPen(OUTLINE, 0.3));
    painter.drawLine(QPointF(-10.3, -17.1), QPointF(-11.3, 1));
    painter.drawLine(QPointF(-11.7, -16.9), QPointF(-12.7, 1));
    paintBelt(painter, look);
}

// Ermine trim around the neck for the crowned figures, a plain gold collar for the Boer.
void paintCollar(QPainter& painter, const CourtLook& look)
{
    QPainterPath collar;
    collar.moveTo(-9.5, -18.2);
    collar.cubicTo(-6, -15.5, 6, -15.5, 9.5, -18.2);
    collar.cubicTo(6, -20.8, -6, -20.8, -9.5, -18.2);
    collar.closeSubpath();
    fillOutlined(painter, collar, look.value == BOER ? COURT_GOLD : ERMINE);
    if (look.value == BOER)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(OUTLINE);
    for (double x = -6; x <= 6; x += 3)
        painter.drawEllipse(QPointF(x, -17.9), 0.35, 0.55);
}

void paintFace(QPainter& painter)
{
    // The neck goes first because the head oval, which reaches down to y = -19.5, hides most of
    // it; the collar later covers its lower end.
    QPainterPath neck;
    neck.addRect(QRectF(-2.4, -22, 4.8, 3));
    fillOutlined(painter, neck, SKIN);
    QPainterPath head;
    head.addEllipse(QPointF(0, -26.5), 6, 7);
    fillOutlined(painter, head, SKIN);
    painter.setPen(Qt::NoPen);
    painter.setBrush(OUTLINE);
    painter.drawEllipse(QPointF(-2.3, -27.4), 0.6, 0.7);
    painter.drawEllipse(QPointF(2.3, -27.4), 0.6, 0.7);
    painter.setPen(outlinePen(0.35));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(-3.4, -29.1), QPointF(-1.3, -29.3));
    painter.drawLine(QPointF(1.3, -29.3), QPointF(3.4, -29.1));
    QPainterPath nose;
    nose.moveTo(0.1, -27.2);
    nose.lineTo(-0.7, -24.6);
    nose.lineTo(0.5, -24.4);
    painter.drawPath(nose);
}

// Separate from paintFace so that a beard or moustache can be painted in between. At y = -22.6 the
// mouth falls in the gap between the king's moustache, which ends at -23 in the middle, and his
// beard, which starts at -21.5 there.
void paintMouth(QPainter& painter)
{
    painter.setPen(QPen(QColor(0xa8, 0x3a, 0x36), 0.55, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-1.3, -22.6), QPointF(1.3, -22.6));
}

void paintKingHead(QPainter& painter, const CourtLook& look)
{
    paintFace(painter);
    QPainterPath beard;
    beard.moveTo(-6, -26);
    beard.cubicTo(-6.5, -20, -3, -16, 0, -15.5);
    beard.cubicTo(3, -16, 6.5, -20, 6, -26);
    beard.cubicTo(5, -23, 3, -21.5, 0, -21.5);
    beard.cubicTo(-3, -21.5, -5, -23, -6, -26);
    beard.closeSubpath();
    fillOutlined(painter, beard, look.hair);
    QPainterPath moustache;
    moustache.moveTo(0, -23.8);
    moustache.cubicTo(-2, -24.6, -3.6, -23.6, -4, -22.2);
    moustache.cubicTo(-2.5, -23, -1, -22.8, 0, -23);
    moustache.cubicTo(1, -22.8, 2.5, -23, 4, -22.2);
    moustache.cubicTo(3.6, -23.6, 2, -24.6, 0, -23.8);
    fillOutlined(painter, moustache, look.hair);
    paintMouth(painter);

    // Painted before the crown, so the red shows above the dips at x = -4 and 4, where the crown's
    // edge is at y = -36 and the cap reaches about -38.5.
    QPainterPath cap; // the velvet inside the crown
    cap.addEllipse(QPointF(0, -35.5), 6, 4);
    fillOutlined(painter, cap, COURT_RED);
    QPainterPath crown;
    crown.moveTo(-7, -32);
    crown.lineTo(-8, -39.5);
    crown.lineTo(-4, -36);
    crown.lineTo(0, -41);
    crown.lineTo(4, -36);
    crown.lineTo(8, -39.5);
    crown.lineTo(7, -32);
    crown.closeSubpath();
    fillOutlined(painter, crown, COURT_GOLD);
    // These positions repeat the three upper points of the crown path, so a change to one has to
    // be made in both.
    for (QPointF tip : {QPointF(-8, -39.5), QPointF(0, -41), QPointF(8, -39.5)}) {
        QPainterPath ball;
        ball.addEllipse(tip, 1, 1);
        fillOutlined(painter, ball, COURT_GOLD);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(COURT_RED);
    painter.drawEllipse(QPointF(0, -34), 1, 1);
    painter.setBrush(COURT_BLUE);
    painter.drawEllipse(QPointF(-4, -33.8), 0.8, 0.8);
    painter.drawEllipse(QPointF(4, -33.8), 0.8, 0.8);
}

void paintQueenHead(QPainter& painter, const CourtLook& look)
{
    // Unlike the other two heads, this one starts with hair, so the face covers its middle; the
    // fringe then goes over the forehead.
    QPainterPath hair; // falls behind the face down to the shoulders
    hair.moveTo(0, -34.5);
    hair.cubicTo(-7, -34.5, -9.5, -30, -9, -24);
    hair.cubicTo(-8.8, -20, -10, -18, -11, -16.5);
    hair.lineTo(-5, -18);
    hair.lineTo(5, -18);
    hair.lineTo(11, -16.5);
    hair.cubicTo(10, -18, 8.8, -20, 9, -24);
    hair.cubicTo(9.5, -30, 7, -34.5, 0, -34.5);
    hair.closeSubpath();
    fillOutlined(painter, hair, look.hair);
    paintFace(painter);
    QPainterPath fringe;
    fringe.moveTo(-6, -28.5);
    fringe.cubicTo(-5.5, -33, -2, -33.8, 0, -33.6);
    fringe.cubicTo(2, -33.8, 5.5, -33, 6, -28.5);
    fringe.cubicTo(4, -31.5, 1, -31.5, 0, -30.5);
    fringe.cubicTo(-1, -31.5, -4, -31.5, -6, -28.5);
    fillOutlined(painter, fringe, look.hair);
    paintMouth(painter);

    QPainterPath tiara;
    tiara.moveTo(-6, -33);
    tiara.cubicTo(-5, -36, -3, -36.5, -2.5, -35.8);
    tiara.lineTo(0, -39.5);
    tiara.lineTo(2.5, -35.8);
    tiara.cubicTo(3, -36.5, 5, -36, 6, -33);
    tiara.cubicTo(2, -34.2, -2, -34.2, -6, -33);
    tiara.closeSubpath();
    fillOutlined(painter, tiara, COURT_GOLD);
    painter.setPen(outlinePen(0.3));
    painter.setBrush(ERMINE);
    for (QPointF pearl : {QPointF(0, -39.8), QPointF(-4.4, -36.2), QPointF(4.4, -36.2)})
        painter.drawEllipse(pearl, 0.8, 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(COURT_RED);
    painter.drawEllipse(QPointF(0, -35.6), 0.8, 0.8);
}

void paintBoerHead(QPainter& painter, const CourtLook& look)
{
    paintFace(painter);
    QPainterPath hair; // short locks below the cap
    // Two mirrored locks in one path; each is closed before the next moveTo, so both get a
    // complete outline.
    hair.moveTo(-6.3, -28);
    hair.cubicTo(-7.5, -25, -7.5, -22, -6.8, -20.5);
    hair.lineTo(-5.2, -24);
    hair.lineTo(-5.5, -30);
    hair.closeSubpath();
    hair.moveTo(6.3, -28);
    hair.cubicTo(7.5, -25, 7.5, -22, 6.8, -20.5);
    hair.lineTo(5.2, -24);
    hair.lineTo(5.5, -30);
    hair.closeSubpath();
    fillOutlined(painter, hair, look.hair);
    QPainterPath moustache;
    moustache.moveTo(-3, -23.2);
    moustache.cubicTo(-1.5, -24.3, 1.5, -24.3, 3, -23.2);
    moustache.cubicTo(1.5, -23.6, -1.5, -23.6, -3, -23.2);
    fillOutlined(painter, moustache, look.hair);
    paintMouth(painter);

    // Painted before the cap, which hides the root of the feather between (3, -34) and (4.5,
    // -32.5).
    QPainterPath feather;
    feather.moveTo(3, -34);
    feather.cubicTo(7, -39, 11, -41, 15, -42);
    feather.cubicTo(12, -38, 9, -35, 4.5, -32.5);
    feather.closeSubpath();
    fillOutlined(painter, feather, COURT_BLUE);
    QPainterPath cap;
    cap.moveTo(-7.5, -30.5);
    cap.cubicTo(-9, -36, -4, -39.5, 1, -38.5);
    cap.cubicTo(6, -38, 9, -35, 8, -30.5);
    cap.cubicTo(3, -32.3, -3, -32.3, -7.5, -30.5);
    cap.closeSubpath();
    fillOutlined(painter, cap, look.placket);
    QPainterPath band;
    band.moveTo(-7.6, -30.4);
    band.cubicTo(-3, -32.4, 3, -32.4, 8, -30.4);
    painter.setPen(QPen(COURT_GOLD, 1.1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(band);
}

// What the figure holds on its right: a sword for the Koning, a flower for the Koningin and a
// halberd for the Boer. The hand is painted over it by paintHand.
void paintAttribute(QPainter& painter, int value)
{
    // Each object runs along x = 14, where paintArm centres the hand; moving one means moving the
    // other. The robe is painted afterwards and hides the lower ends.
    if (value == KONING) {
        QPainterPath blade;
        blade.moveTo(13.2, -14);
        blade.lineTo(13.2, -40);
        blade.lineTo(14, -42.5);
        blade.lineTo(14.8, -40);
        blade.lineTo(14.8, -14);
        blade.closeSubpath();
        fillOutlined(painter, blade, STEEL);
        QPainterPath guard;
        guard.addRoundedRect(QRectF(10.5, -14.8, 7, 1.6), 0.6, 0.6);
        fillOutlined(painter, guard, COURT_GOLD);
        return;
    }
    if (value == KONINGIN) {
        painter.setPen(QPen(QColor(0x2f, 0x7a, 0x34), 0.8));
        painter.setBrush(Qt::NoBrush);
        QPainterPath stem;
        stem.moveTo(14, -11);
        stem.cubicTo(15, -20, 13, -26, 14.5, -33);
        painter.drawPath(stem);
        painter.setPen(outlinePen(0.3));
        painter.setBrush(COURT_RED);
        for (int petal = 0; petal < 5; ++petal) {
            // Saving and restoring per petal keeps the turns from adding up: the petals stand at
            // 0, 72, 144, 216 and 288 degrees. Each oval sits 1.6 from the flower's centre and is
            // 1.6 high on either side, so its inner end touches that centre.
            painter.save();
            painter.translate(14.5, -35);
            painter.rotate(72.0 * petal);
            painter.drawEllipse(QPointF(0, -1.6), 1.1, 1.6);
            painter.restore();
        }
        painter.setBrush(COURT_YELLOW);
        painter.drawEllipse(QPointF(14.5, -35), 0.9, 0.9);
        return;
    }
    // Every value other than KONING and KONINGIN ends up here, matching the default look in
    // courtLook and the last branch in paintCourtHalf.
    QPainterPath pole;
    pole.addRect(QRectF(13.4, -40, 1.2, 30));
    fillOutlined(painter, pole, WOOD);
    QPainterPath axe;
    axe.moveTo(14.6, -37.5);
    axe.cubicTo(17.5, -38.5, 19, -36, 19.3, -33.5);
    axe.cubicTo(17.5, -34.5, 16, -34, 14.6, -33);
    axe.closeSubpath();
    axe.moveTo(14, -40);
    axe.lineTo(15, -44.5);
    axe.lineTo(16, -40);
    axe.closeSubpath();
    fillOutlined(painter, axe, STEEL);
}

void paintArm(QPainter& painter, const CourtLook& look)
{
    QPainterPath sleeve;
    sleeve.moveTo(7, -18.5);
    sleeve.cubicTo(11, -17.5, 12.5, -14, 13, -11.5);
    // The sleeve is an open curve stroked twice: the wider dark stroke shows (4.3 - 3.4) / 2 =
    // 0.45 on each side of the coloured one, the same as LINE. Without NoBrush the curve would
    // also be filled.
    painter.setPen(QPen(OUTLINE, 4.3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sleeve);
    painter.setPen(QPen(look.placket, 3.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(sleeve);
    QPainterPath hand;
    hand.addEllipse(QPointF(14, -11), 1.9, 1.7);
    fillOutlined(painter, hand, SKIN);
}

} // namespace

CourtLook courtLook(Suit suit, int value)
{
    // Brown for the red suits and pale grey for the black ones, used for the king only.
    const QColor beard = isRed(suit) ? QColor(0x7a, 0x4a, 0x22) : QColor(0xd8, 0xd2, 0xc6);
    const QColor blond(0xd0, 0x98, 0x38);
    const QColor brown(0x6b, 0x42, 0x20);
    switch (value) {
    case KONING:
        // The values follow the field order of CourtLook: robe, placket, hair, trim. Swapping two
        // colours still compiles but paints the wrong parts.
        return {suit, value, COURT_RED, COURT_BLUE, beard, COURT_GOLD};
    case KONINGIN:
        return {suit, value, COURT_BLUE, COURT_RED, isRed(suit) ? blond : brown, COURT_GOLD};
    default:
        return {suit, value, COURT_YELLOW, COURT_RED, isRed(suit) ? brown : blond, COURT_BLUE};
    }
}

void paintCourtHalf(QPainter& painter, const CourtLook& look)
{
    painter.save();
    paintPip(painter, look.suit, QPointF(-13.5, -38.5), 9.0);
    paintAttribute(painter, look.value);
    paintRobe(painter, look);
    // The inner save limits the enlargement to the head; the collar and arm below are given in
    // body coordinates and need the plain transform back.
    painter.save();
    // Heads are drawn a little larger than the body, so faces and crowns read on a phone.
    painter.translate(0, NECK_Y);
    // With the translations around it, this maps y to -19.5 + 1.1 * (y + 19.5): the neck at -19.5
    // stays, while the crown's middle point moves from -41 to -43.15.
    painter.scale(HEAD_SCALE, HEAD_SCALE);
    painter.translate(0, -NECK_Y);
    if (look.value == KONING)
        paintKingHead(painter, look);
    else if (look.value == KONINGIN)
        paintQueenHead(painter, look);
    else
        paintBoerHead(painter, look);
    painter.restore();
    paintCollar(painter, look);
    paintArm(painter, look);
    painter.restore();
}

} // namespace atlasgen
