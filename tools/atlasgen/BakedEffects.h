// Effects the renderer cannot draw at run time, baked as pictures: the card shadow, the glows.
#pragma once

#include "SuitShapes.h"

#include <QImage>

namespace atlasgen {

// A soft black shadow of the card's shape, the card rectangle centred in a margin all round.
QImage paintCardShadow(double pixelRatio);

// A soft white glow hugging the big symbol of the suit, centred in a margin all round.
QImage paintBigSuitGlow(Suit suit, double pixelRatio);

} // namespace atlasgen
