// Where things sit on a card, in design units of a 72 x 105 card; shared by faces and back.
// A card picture is drawn in these units and scaled to the card's logical size.
#pragma once

#include "scene/AtlasSizes.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace atlasgen {

inline const QRectF CARD_RECT(0, 0, 72, 105);
// The card as the game lays it out; pictures of cards are made at this size.
inline const QSizeF CARD_PICTURE_SIZE(scene::CARD_SIZE.width, scene::CARD_SIZE.height);

// Lets a painter on a card picture draw in design units.
inline void scaleToCardPicture(QPainter& painter)
{
    painter.scale(CARD_PICTURE_SIZE.width() / CARD_RECT.width(),
                  CARD_PICTURE_SIZE.height() / CARD_RECT.height());
}
inline constexpr double CARD_CORNER_RADIUS = 4.5;
inline constexpr double CARD_BORDER_WIDTH = 0.6;

// The corner index: a big rank over a small pip, kept in a narrow column so a fanned hand
// still shows it. The lower right index is the same turned half a turn about the centre.
inline constexpr double INDEX_CENTRE_X = 8.0;
inline constexpr double INDEX_RANK_TOP = 4.5;
inline constexpr double INDEX_RANK_HEIGHT = 13.0;
inline constexpr double INDEX_RANK_MAX_WIDTH = 12.0;
inline constexpr double INDEX_PIP_GAP = 2.6;
inline constexpr double INDEX_PIP_SIZE = 9.0;

// Pips of the number cards: three columns between the index columns, rows from top to bottom.
inline constexpr double PIP_COLUMN_SPACING = 14.5;
inline constexpr double PIP_TOP_ROW = 16.5;
inline constexpr double PIP_BOTTOM_ROW = 88.5;
inline constexpr double PIP_SIZE = 12.8;
inline constexpr double ACE_PIP_SIZE = 36.0;
inline constexpr double ACE_OF_SPADES_PIP_SIZE = 44.0;

// The framed picture of a court card.
inline const QRectF COURT_PANEL_RECT(16.0, 6.5, 40.0, 92.0);

inline QPainterPath cardOutline(const QRectF& rect = CARD_RECT)
{
    QPainterPath path;
    path.addRoundedRect(rect, CARD_CORNER_RADIUS, CARD_CORNER_RADIUS);
    return path;
}

} // namespace atlasgen
