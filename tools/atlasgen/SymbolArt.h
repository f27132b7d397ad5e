// The suit pictures outside the cards: small icons for the bidding popup, big trump symbols.
#pragma once

#include "SuitShapes.h"

#include <QImage>
#include <QPainterPath>
#include <QPointF>

namespace atlasgen {

QImage paintSmallSuit(Suit suit, double pixelRatio);
QImage paintBigSuit(Suit suit, double pixelRatio);

// The outline of the big symbol with its centre at `centre`, shared with its baked glow.
QPainterPath bigSuitOutline(Suit suit, QPointF centre);

} // namespace atlasgen
