// Card faces in the classic layout: the same corner index everywhere, the body by rank.
#include "CardFacePainter.h"

#include "CardGeometry.h"
#include "CourtCards.h"
#include "Lettering.h"
#include "PictureCanvas.h"
#include "PipLayouts.h"

#include <QLinearGradient>

#include <array>

namespace atlasgen {

namespace {

// Composes a card face in design units: the blank, then a body chosen by value, then the index in
// two opposite corners. paintCardFace wraps this in a canvas of its own, while paintCardFaceDesign
// draws with whatever transform the painter already has. valueFromRankWord links texture names to
// the values used here.
const QColor CARD_WHITE(0xff, 0xff, 0xff);
const QColor CARD_EDGE(0x9a, 0x9a, 0x9a);

void paintIndex(QPainter& painter, Suit suit, int value)
{
    const QRectF rankBox(INDEX_CENTRE_X - INDEX_RANK_MAX_WIDTH / 2, INDEX_RANK_TOP, INDEX_RANK_MAX_WIDTH,
                         INDEX_RANK_HEIGHT);
    painter.fillPath(fittedText(indexLabel(value), rankBox), suitColor(suit));
    // Stacks the pip under the rank: 4.5 + 13 + 2.6 + half of 9 puts its centre at y 24.6.
    const double pipCentreY = INDEX_RANK_TOP + INDEX_RANK_HEIGHT + INDEX_PIP_GAP + INDEX_PIP_SIZE / 2;
    paintPip(painter, suit, QPointF(INDEX_CENTRE_X, pipCentreY), INDEX_PIP_SIZE);
}

void paintBothIndices(QPainter& painter, Suit suit, int value)
{
    paintIndex(painter, suit, value);
    painter.save();
    // Qt applies the last transform to a point first, so this moves the card's centre to the
    // origin, turns, and moves back. The pip at (8, 24.6) lands at (64, 80.4).
    painter.translate(CARD_RECT.center());
    painter.rotate(180);
    painter.translate(-CARD_RECT.center());
    paintIndex(painter, suit, value);
    painter.restore();
}

void paintNumberPips(QPainter& painter, Suit suit, int value)
{
    const double centreX = CARD_RECT.center().x();
    for (const PipSpot& spot : pipLayout(value)) {
        // Columns count outwards from the middle and rows are fractions of the pip area's height:
        // column -1 lies at x 21.5, and row 0.5 at y 52.5, the card's centre.
        const QPointF at(centreX + spot.column * PIP_COLUMN_SPACING,
                         PIP_TOP_ROW + spot.row * (PIP_BOTTOM_ROW - PIP_TOP_ROW));
        paintPip(painter, suit, at, PIP_SIZE, spot.upsideDown);
    }
}

// The ace of spades traditionally carries the deck's ornament: a larger pip inside a fine ring.
void paintAce(QPainter& painter, Suit suit)
{
    const QPointF centre = CARD_RECT.center();
    if (suit != Suit::Schoppen) {
        paintPip(painter, suit, centre, ACE_PIP_SIZE);
        return;
    }
    constexpr double RING_RADIUS = 27.0;
    // Keeps the ring's pen and empty brush from reaching the pip drawn after it.
    painter.save();
    painter.setPen(QPen(suitColor(suit), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, RING_RADIUS, RING_RADIUS);
    painter.setPen(QPen(suitColor(suit), 0.4));
    painter.drawEllipse(centre, RING_RADIUS - 1.8, RING_RADIUS - 1.8);
    painter.restore();
    paintPip(painter, suit, centre, ACE_OF_SPADES_PIP_SIZE);
}

} // namespace

int valueFromRankWord(const QString& word)
{
    // The value is the word's position plus 2, so FACE_RANK_WORDS must stay in ascending order
    // from the two to the ace. 0 is no card value and tells paintNamed that the word is not a
    // rank.
    for (std::size_t i = 0; i < scene::FACE_RANK_WORDS.size(); ++i)
        if (word == QLatin1String(scene::FACE_RANK_WORDS[i]))
            return static_cast<int>(i) + 2;
    return 0;
}

QString indexLabel(int value)
{
    switch (value) {
    case BOER:
        return QStringLiteral("B");
    case KONINGIN:
        return QStringLiteral("V");
    case KONING:
        return QStringLiteral("H");
    case AAS:
        return QStringLiteral("A");
    default:
        return QString::number(value);
    }
}

void paintCardBlank(QPainter& painter)
{
    // A pen straddles its path, so moving the outline in by half the pen's width keeps the whole
    // edge inside the card.
    const double inset = CARD_BORDER_WIDTH / 2;
    painter.save();
    painter.setPen(QPen(CARD_EDGE, CARD_BORDER_WIDTH));
    painter.setBrush(CARD_WHITE);
    painter.drawPath(cardOutline(CARD_RECT.adjusted(inset, inset, -inset, -inset)));
    painter.restore();
}

QImage paintCardFace(Suit suit, int value, double pixelRatio)
{
    PictureCanvas canvas(CARD_PICTURE_SIZE, pixelRatio);
    QPainter& painter = canvas.painter();
    // Must come before any drawing, as the design counts in units of the 72 by 105 card.
    scaleToCardPicture(painter);
    paintCardFaceDesign(painter, suit, value);
    return canvas.finish();
}

void paintCardFaceDesign(QPainter& painter, Suit suit, int value)
{
    // The blank is opaque and has to go first.
    paintCardBlank(painter);
    // Relies on the court values being consecutive, 11 to 13. Any value that is neither court nor
    // ace goes to the pip layouts.
    if (value >= BOER && value <= KONING)
        paintCourtPanel(painter, COURT_PANEL_RECT, suit, value);
    else if (value == AAS)
        paintAce(painter, suit);
    else
        paintNumberPips(painter, suit, value);
    paintBothIndices(painter, suit, value);
}

} // namespace atlasgen
