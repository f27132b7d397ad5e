// The half-figure of a court card: robe, head, headgear and what the figure holds.
#pragma once

#include "SuitShapes.h"

#include <QColor>

class QPainter;

namespace atlasgen {

// The figure is drawn in a space 40 wide, its half reaching from y = -46 (top) to 0 (middle).
inline constexpr double COURT_SPACE_WIDTH = 40.0;
inline constexpr double COURT_SPACE_HALF_HEIGHT = 46.0;

inline const QColor COURT_GOLD(0xe2, 0xaa, 0x22);

struct CourtLook {
    Suit suit;
    int value;
    QColor robe;
    QColor placket;
    QColor hair;
    QColor trim; // side bands and belt
};

CourtLook courtLook(Suit suit, int value);
void paintCourtHalf(QPainter& painter, const CourtLook& look);

} // namespace atlasgen
