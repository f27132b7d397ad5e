// The framed, double-headed pictures of Boer, Koningin and Koning.
#pragma once

#include "SuitShapes.h"

#include <QRectF>

class QPainter;

namespace atlasgen {

// Paints the court picture of `value` (Boer, Koningin or Koning) into panel on a card.
void paintCourtPanel(QPainter& painter, const QRectF& panel, Suit suit, int value);

} // namespace atlasgen
