/*
 * Computes stage positions from the stage size and fixed offsets, keeping no state. The four seat
 * points come first: name labels, hand cards, computer cards and the green square are shifts of a
 * seat point the caller passes in. The human's hand also needs a spacing, worked out before its
 * cards are placed one by one.
 */
#include "rules/TableLayout.h"

#include <cmath>

namespace tarvel::rules {

namespace {
constexpr double RIGHT_INSET = 90;
constexpr double SIDE_SEAT_Y = 150;
constexpr double BOTTOM_WIDTH = 380;
constexpr double BOTTOM_Y = 350;
constexpr double LEFT_X = 10;
constexpr double TOP_WIDTH = 80;
constexpr double TOP_Y = 10;
constexpr double HAND_DROP = 10;
constexpr double PILE_Y = -50;
constexpr double PILE_TEAM1_X = 100;
constexpr double PILE_TEAM2_INSET = 145;
constexpr double LBL_TEAM1_X = 75;
constexpr double LBL_TEAM2_INSET = 170;
constexpr double LBL_Y = 10;
constexpr double GROEN_LEFT = 50;
constexpr double GROEN_UP = 39;
constexpr double LAATSTE_KAART_HALF = 25;
constexpr double LAATSTE_KAART_Y = 180;
constexpr double MIDDEN_Y = 150;
constexpr double TABLE_UNITS = 7;
constexpr double PERCENT = 100;
constexpr double LAATSTE_SLAG_CARDS_ACROSS = 5;
} // namespace

SeatPoints seatPoints(double W)
{
    SeatPoints p;
    p[RIGHT] = {W - RIGHT_INSET, SIDE_SEAT_Y};
    // Centres a strip of BOTTOM_WIDTH on the stage: W 720 gives x 170.
    p[BOTTOM] = {(W - BOTTOM_WIDTH) / 2, BOTTOM_Y};
    p[LEFT] = {LEFT_X, SIDE_SEAT_Y};
    p[TOP] = {(W - TOP_WIDTH) / 2, TOP_Y};
    return p;
}

SeatPoints labelPoints(const SeatPoints& s)
{
    SeatPoints p;
    p[RIGHT] = {s[RIGHT].x + 10, s[RIGHT].y - 25};
    p[BOTTOM] = {s[BOTTOM].x - 40, s[BOTTOM].y - 15};
    p[LEFT] = {s[LEFT].x, s[LEFT].y - 25};
    p[TOP] = {s[TOP].x - 80, s[TOP].y + 68};
    return p;
}

SeatPoint seatPointFor(int seat, int selfSeat)
{
    // The remainder of a negative difference is negative in C++, so 4 is added and the remainder
    // taken again: seat 0 seen from seat 3 gives -3, then 1, which is LEFT.
    switch (((seat - selfSeat) % 4 + 4) % 4) {
    case 0:
        return BOTTOM;
    case 1:
        return LEFT;
    case 2:
        return TOP;
    default:
        return RIGHT;
    }
}

HandSpacing calculateCartPosSelf(int W)
{
    // Integer division drops the fraction: W 1000 gives spacing 76 and x 0. W 1200 gives 92, which
    // is capped to 80 with x (1200 - 1040) / 2 = 80.
    const int spacing = W / HAND_CARDS;
    if (spacing > MAX_CARD_SPATIEERING)
        return {MAX_CARD_SPATIEERING, (W - MAX_CARD_SPATIEERING * HAND_CARDS) / 2};
    return {spacing, 0};
}

HandSpacing setCardPosSelfEnCardSpatiering(int W, int currentPosSelf)
{
    HandSpacing spacing = calculateCartPosSelf(W);
    // Must stay the exact opposite of the cap test in calculateCartPosSelf, or a centred hand
    // would lose its computed x.
    if (W / HAND_CARDS <= MAX_CARD_SPATIEERING)
        spacing.posSelf = currentPosSelf;
    return spacing;
}

LayoutPoint handCardPoint(const HandSpacing& spacing, int index, const LayoutPoint& seat)
{
    // Only the seat's y is used; x comes from the spacing, so index 2 at spacing 76 from x 0 lies
    // at 152.
    return {static_cast<double>(spacing.posSelf + index * spacing.spatiering), seat.y + HAND_DROP};
}

LayoutPoint seatCardPoint(const LayoutPoint& seat)
{
    return {seat.x, seat.y + HAND_DROP};
}

LayoutPoint verRekenKaartPos(double sx, double sy, double tableWidth)
{
    // A sent value of 700 spans the whole table width. y is scaled by the width too, which keeps
    // both axes in proportion.
    return {sx / TABLE_UNITS * tableWidth / PERCENT, sy / TABLE_UNITS * tableWidth / PERCENT};
}

LayoutPoint tablePoint(double W, double tableWidth)
{
    return {(W - tableWidth) / 2, TABLE_Y};
}

LayoutPoint pilePoint(int team, double W)
{
    return team == 0 ? LayoutPoint{PILE_TEAM1_X, PILE_Y} : LayoutPoint{W - PILE_TEAM2_INSET, PILE_Y};
}

LayoutPoint lblSlagenTeam1Point()
{
    return {LBL_TEAM1_X, LBL_Y};
}

LayoutPoint lblSlagenTeam2Point(double W)
{
    return {W - LBL_TEAM2_INSET, LBL_Y};
}

LayoutPoint groenVierkantPoint(const LayoutPoint& seat)
{
    return {seat.x - GROEN_LEFT, seat.y - GROEN_UP};
}

LayoutPoint laatsteKaartPoint(double W)
{
    return {W / 2 - LAATSTE_KAART_HALF, LAATSTE_KAART_Y};
}

LayoutPoint gatherPoint(double W, double H)
{
    return {W / 2, H / 2};
}

LayoutPoint middenPoint(double W)
{
    return {W / 2, MIDDEN_Y};
}

LaatsteSlagGeometry laatsteSlagGeometry(double W, double H)
{
    LaatsteSlagGeometry g;
    g.width = W / LAATSTE_SLAG_CARDS_ACROSS;
    g.height = g.width * CARD_ASPECT;
    g.y = (H - g.height) / 2;
    // W 720 gives cards 144 wide at x 72, 216, 360 and 504, leaving 72 free at the right.
    // Truncating puts each x on a whole number, while width, height and y keep their fractions.
    for (std::size_t i = 0; i < g.x.size(); ++i)
        g.x[i] = std::trunc(g.width / 2 + static_cast<double>(i) * g.width);
    return g;
}

} // namespace tarvel::rules
