// Court pictures: one half-figure drawn in a 40 x 92 panel space and turned for the other half,
// as on a real deck, so the card reads the same from either side of the table.
#include "CourtCards.h"

#include "CardFacePainter.h"
#include "CourtFigures.h"

#include <QPainter>
#include <QPainterPath>

namespace atlasgen {

namespace {

const QColor PANEL_GROUND(0xfb, 0xf5, 0xe4);

void paintPanelFrame(QPainter& painter, const QRectF& panel, Suit suit)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(COURT_GOLD, 0.6));
    painter.drawRect(panel.adjusted(1.1, 1.1, -1.1, -1.1));
    painter.setPen(QPen(suitColor(suit), 0.7));
    painter.drawRect(panel);
    painter.restore();
}

} // namespace

void paintCourtPanel(QPainter& painter, const QRectF& panel, Suit suit, int value)
{
    const CourtLook look = courtLook(suit, value);
    painter.save();
    painter.fillRect(panel, PANEL_GROUND);
    painter.setClipRect(panel);
    painter.translate(panel.center());
    painter.scale(panel.width() / COURT_SPACE_WIDTH, panel.height() / (2 * COURT_SPACE_HALF_HEIGHT));
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        painter.rotate(180.0 * turn);
        painter.setClipRect(QRectF(-COURT_SPACE_WIDTH / 2, -COURT_SPACE_HALF_HEIGHT, COURT_SPACE_WIDTH,
                                   COURT_SPACE_HALF_HEIGHT),
                            Qt::IntersectClip);
        paintCourtHalf(painter, look);
        painter.restore();
    }
    painter.restore();
    paintPanelFrame(painter, panel, suit);
}

} // namespace atlasgen
