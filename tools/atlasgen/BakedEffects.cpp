// Shadow and glow: the shape drawn solid, spread and blurred; their softness is in logical
// units so it looks the same at every pixel ratio.
#include "BakedEffects.h"

#include "CardGeometry.h"
#include "Effects.h"
#include "PictureCanvas.h"
#include "SymbolArt.h"

namespace atlasgen {

namespace {

using scene::EFFECT_MARGIN;

// The margin must hold the whole blur: three sigmas fall well inside EFFECT_MARGIN.
constexpr double SHADOW_SIGMA = 2.2;
constexpr int SHADOW_ALPHA = 170;
constexpr double GLOW_SPREAD = 2.5;
constexpr double GLOW_SIGMA = 2.2;
constexpr double GLOW_STRENGTH = 1.6;

} // namespace

QImage paintCardShadow(double pixelRatio)
{
    const QRectF card = QRectF(QPointF(0, 0), CARD_PICTURE_SIZE).translated(EFFECT_MARGIN, EFFECT_MARGIN);
    PictureCanvas canvas(card.adjusted(-EFFECT_MARGIN, -EFFECT_MARGIN, EFFECT_MARGIN, EFFECT_MARGIN).size(),
                         pixelRatio);
    canvas.painter().fillPath(cardOutline(card), QColor(0, 0, 0, SHADOW_ALPHA));
    return blurred(canvas.finish(), SHADOW_SIGMA * pixelRatio);
}

QImage paintBigSuitGlow(Suit suit, double pixelRatio)
{
    const double side = scene::BIG_SUIT_SIZE.width + 2 * EFFECT_MARGIN;
    PictureCanvas canvas(QSizeF(side, side), pixelRatio);
    QPainter& painter = canvas.painter();
    const QPainterPath outline = bigSuitOutline(suit, QPointF(side / 2, side / 2));
    painter.fillPath(outline, Qt::white);
    painter.strokePath(outline, QPen(Qt::white, 2 * GLOW_SPREAD, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QImage glow = blurred(canvas.finish(), GLOW_SIGMA * pixelRatio);
    strengthen(glow, GLOW_STRENGTH);
    return glow;
}

} // namespace atlasgen
