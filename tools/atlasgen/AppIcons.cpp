// The icon is a fan of three of our own cards on green felt; the loading picture is a felt
// medallion with the four suits, readable at small sizes; the join screen holds the four aces.
#include "AppIcons.h"

#include "BakedEffects.h"
#include "CardFacePainter.h"
#include "CardGeometry.h"
#include "PictureCanvas.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace atlasgen {

namespace {

// The icon's cards are drawn at this pixel ratio and scaled down, so they stay crisp.
constexpr double ICON_CARD_RATIO = 3.0;
constexpr double ICON_CARD_HEIGHT = 150.0;
constexpr double FAN_ANGLE = 18.0;

// The join screen's hand: cards as big as the card design, each one a step further right,
// turned a step further and dropped a little more the further it is from the middle.
constexpr double ACES_STEP_X = 34.0;
constexpr double ACES_STEP_ANGLE = 12.0;
constexpr double ACES_DROP_Y = 6.0;
constexpr double ACES_TOP_Y = 14.0;

void paintFelt(QPainter& painter, const QRectF& rect, double radius)
{
    QRadialGradient cloth(rect.center(), rect.width() * 0.65);
    cloth.setColorAt(0, QColor(0x46, 0xb0, 0x64));
    cloth.setColorAt(1, QColor(0x16, 0x5e, 0x2e));
    painter.setPen(QPen(QColor(0x0e, 0x3e, 0x1e), 2));
    painter.setBrush(cloth);
    painter.drawRoundedRect(rect, radius, radius);
}

void paintFanCard(QPainter& painter, const QImage& face, const QImage& shadow, double angle)
{
    const double scale = ICON_CARD_HEIGHT / CARD_RECT.height();
    painter.save();
    painter.translate(APP_ICON_SIZE * 0.46, APP_ICON_SIZE * 0.88);
    painter.rotate(angle);
    painter.translate(-CARD_RECT.width() * scale / 2, -ICON_CARD_HEIGHT - 20);
    painter.scale(scale, scale);
    painter.drawImage(QRectF(-scene::EFFECT_MARGIN, -scene::EFFECT_MARGIN,
                             CARD_RECT.width() + 2 * scene::EFFECT_MARGIN,
                             CARD_RECT.height() + 2 * scene::EFFECT_MARGIN),
                      shadow);
    painter.drawImage(CARD_RECT, face);
    painter.restore();
}

} // namespace

QImage paintAppIcon()
{
    PictureCanvas canvas(QSizeF(APP_ICON_SIZE, APP_ICON_SIZE), 1.0);
    QPainter& painter = canvas.painter();
    paintFelt(painter, QRectF(6, 6, APP_ICON_SIZE - 12, APP_ICON_SIZE - 12), 44);
    const QImage shadow = paintCardShadow(ICON_CARD_RATIO);
    const std::array<std::pair<Suit, int>, 3> fan{
        {{Suit::Klaveren, KONING}, {Suit::Ruiten, KONINGIN}, {Suit::Harten, AAS}}};
    for (std::size_t i = 0; i < fan.size(); ++i)
        paintFanCard(painter, paintCardFace(fan[i].first, fan[i].second, ICON_CARD_RATIO), shadow,
                     (static_cast<double>(i) - 1) * FAN_ANGLE);
    return canvas.finish();
}

QImage paintSplash()
{
    constexpr double RING = 6.0;
    constexpr double SUIT_SIZE = 34.0;
    constexpr double SUIT_OFFSET = 24.0;
    PictureCanvas canvas(QSizeF(SPLASH_SIZE, SPLASH_SIZE), 1.0);
    QPainter& painter = canvas.painter();
    const QRectF disc(2, 2, SPLASH_SIZE - 4, SPLASH_SIZE - 4);
    QLinearGradient wood(disc.topLeft(), disc.bottomLeft());
    wood.setColorAt(0, QColor(0xa8, 0x66, 0x30));
    wood.setColorAt(1, QColor(0x52, 0x29, 0x0e));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    painter.drawEllipse(disc);
    QRadialGradient cloth(disc.center(), disc.width() / 2);
    cloth.setColorAt(0, QColor(0x46, 0xb0, 0x64));
    cloth.setColorAt(1, QColor(0x1a, 0x6a, 0x34));
    painter.setBrush(cloth);
    painter.drawEllipse(disc.adjusted(RING, RING, -RING, -RING));
    const QPointF c = disc.center();
    const std::array<std::pair<Suit, QPointF>, 4> suits{{{Suit::Schoppen, {0, -SUIT_OFFSET}},
                                                         {Suit::Harten, {SUIT_OFFSET, 0}},
                                                         {Suit::Klaveren, {0, SUIT_OFFSET}},
                                                         {Suit::Ruiten, {-SUIT_OFFSET, 0}}}};
    for (const auto& [suit, offset] : suits) {
        const QPainterPath pip = suitPathAt(suit, c + offset, SUIT_SIZE);
        painter.strokePath(pip, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(pip, suitColor(suit));
    }
    return canvas.finish();
}

QImage paintAcesFan()
{
    PictureCanvas canvas(ACES_FAN_SIZE, ACES_FAN_PIXEL_RATIO);
    QPainter& painter = canvas.painter();
    const std::array<Suit, 4> aces{Suit::Schoppen, Suit::Harten, Suit::Klaveren, Suit::Ruiten};
    for (std::size_t i = 0; i < aces.size(); ++i) {
        const double step = static_cast<double>(i) - (aces.size() - 1) / 2.0;
        painter.save();
        // Each card turns about the middle of its lower edge.
        painter.translate(ACES_FAN_SIZE.width() / 2 + step * ACES_STEP_X,
                          ACES_TOP_Y + std::abs(step) * ACES_DROP_Y + CARD_RECT.height());
        painter.rotate(step * ACES_STEP_ANGLE);
        painter.translate(-CARD_RECT.width() / 2, -CARD_RECT.height());
        paintCardFaceDesign(painter, aces[i], AAS);
        painter.restore();
    }
    return canvas.finish();
}

} // namespace atlasgen
