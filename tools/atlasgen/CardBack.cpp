// A classic back: white edge, a deep red field with a fine lattice, gold frame lines and a
// rosette in the middle. It is symmetric both ways, so a turned card gives nothing away.
#include "CardBack.h"

#include "CardFacePainter.h"
#include "CardGeometry.h"
#include "PictureCanvas.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace atlasgen {

namespace {

// Paints the back of the cards in layers, each covering part of the one before: blank card, red
// field, lattice, gold frame lines and rosette. paintCardBack sets the scale to design units
// first, so every measure here is in those units. The helpers change the painter's pen and brush,
// so each step sets its own before drawing.
constexpr double FIELD_INSET = 3.5;
constexpr double FIELD_RADIUS = 2.8;
constexpr double LATTICE_STEP = 4.0;
const QColor FIELD_RED(0x86, 0x12, 0x1f);
const QColor FIELD_DEEP(0x5a, 0x08, 0x12);
const QColor LATTICE(0xc2, 0x3a, 0x48);
const QColor GOLD(0xe0, 0xb8, 0x5a);

void paintLattice(QPainter& painter, const QRectF& field)
{
    painter.setPen(QPen(LATTICE, 0.45));
    // Width plus height is more than the field's diagonal, so the lines run past its corners at
    // every offset; the caller's clip cuts them off.
    const double reach = field.width() + field.height();
    const QPointF c = field.center();
    // Diagonals both ways through the centre, so the lattice is symmetric about it.
    for (double d = -reach; d <= reach; d += LATTICE_STEP) {
        painter.drawLine(QPointF(c.x() + d - reach, c.y() - reach),
                         QPointF(c.x() + d + reach, c.y() + reach));
        painter.drawLine(QPointF(c.x() + d + reach, c.y() - reach),
                         QPointF(c.x() + d - reach, c.y() + reach));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(GOLD);
    // Steps back from the centre in whole steps to the first dot inside the field, which keeps the
    // dots centred. With the field from 3.5 to 101.5 and its centre at 52.5, rows run from 4.5 to
    // 100.5; columns run from 4 to 68.
    for (double y = c.y() - std::floor((c.y() - field.top()) / LATTICE_STEP) * LATTICE_STEP;
         y < field.bottom(); y += LATTICE_STEP)
        for (double x = c.x() - std::floor((c.x() - field.left()) / LATTICE_STEP) * LATTICE_STEP;
             x < field.right(); x += LATTICE_STEP)
            painter.drawEllipse(QPointF(x, y), 0.35, 0.35);
}

void paintRosette(QPainter& painter, QPointF centre)
{
    constexpr double MEDALLION_RX = 15.0;
    constexpr double MEDALLION_RY = 21.0;
    constexpr int PETALS = 8;
    QRadialGradient ground(centre, MEDALLION_RY);
    ground.setColorAt(0, FIELD_RED.lighter(125));
    ground.setColorAt(1, FIELD_DEEP);
    painter.setBrush(ground);
    painter.setPen(QPen(GOLD, 0.8));
    painter.drawEllipse(centre, MEDALLION_RX, MEDALLION_RY);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(GOLD, 0.35));
    painter.drawEllipse(centre, MEDALLION_RX - 1.6, MEDALLION_RY - 1.6);
    painter.setPen(QPen(GOLD, 0.5));
    for (int petal = 0; petal < PETALS; ++petal) {
        // Saved and restored for each petal, so the turns of 45 degrees do not add up.
        painter.save();
        painter.translate(centre);
        painter.rotate(360.0 / PETALS * petal);
        // The ellipse lies its own half-length above the centre, so each petal starts at the
        // centre and reaches 12.4 out, within the inner ring's smaller radius of 13.4.
        painter.drawEllipse(QPointF(0, -6.2), 2.6, 6.2);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(GOLD);
    // Drawn after the petals to cover the point where they all meet.
    painter.drawEllipse(centre, 2.2, 2.2);
    painter.setBrush(FIELD_DEEP);
    painter.drawEllipse(centre, 1.0, 1.0);
}

} // namespace

QImage paintCardBack(double pixelRatio)
{
    PictureCanvas canvas(CARD_PICTURE_SIZE, pixelRatio);
    QPainter& painter = canvas.painter();
    scaleToCardPicture(painter);
    paintCardBlank(painter);
    const QRectF field = CARD_RECT.adjusted(FIELD_INSET, FIELD_INSET, -FIELD_INSET, -FIELD_INSET);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, FIELD_RADIUS, FIELD_RADIUS);
    // The radius is 68.6 while the field's corners lie about 59 from the centre, so the darkest
    // red is approached but not quite reached.
    QRadialGradient ground(field.center(), field.height() * 0.7);
    ground.setColorAt(0, FIELD_RED);
    ground.setColorAt(1, FIELD_DEEP);
    painter.fillPath(fieldPath, ground);
    // The clip holds the lattice inside the rounded field; restoring drops it again together with
    // the lattice's pen and brush.
    painter.save();
    painter.setClipPath(fieldPath);
    paintLattice(painter, field);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(GOLD, 0.7));
    painter.drawRoundedRect(field.adjusted(2, 2, -2, -2), FIELD_RADIUS - 1, FIELD_RADIUS - 1);
    painter.setPen(QPen(GOLD, 0.35));
    painter.drawRoundedRect(field.adjusted(3.2, 3.2, -3.2, -3.2), FIELD_RADIUS - 1.5, FIELD_RADIUS - 1.5);
    // Comes last because its filled medallion must hide the lattice beneath it.
    paintRosette(painter, field.center());
    return canvas.finish();
}

} // namespace atlasgen
