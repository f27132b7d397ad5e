// Where the table master puts things, from the stage width W and height H: the four seats and
// their name labels, the human's hand, the piles, a played card and the last-trick view.
#pragma once

#include <array>

namespace tarvel::rules {

struct LayoutPoint {
    double x = 0;
    double y = 0;
    bool operator==(const LayoutPoint& other) const = default;
};

// The four seat points on screen, in the order of the registry's PLAYER1XY .. PLAYER4XY.
enum SeatPoint { RIGHT = 0, BOTTOM = 1, LEFT = 2, TOP = 3 };
using SeatPoints = std::array<LayoutPoint, 4>;

SeatPoints seatPoints(double W);
// The name-label points that belong to the seat points (txtPos1 .. txtPos4).
SeatPoints labelPoints(const SeatPoints& seats);
// The human sits at the bottom; the next seats follow clockwise: left, top, right.
SeatPoint seatPointFor(int seat, int selfSeat);

struct HandSpacing {
    int spatiering = 0; // CARD_SPATIEERING
    int posSelf = 0;    // CARD_POS_SELF
};
inline constexpr int MAX_CARD_SPATIEERING = 80;
inline constexpr int HAND_CARDS = 13;

// W / 13 apart, at most 80; a capped hand is centred, an uncapped one starts at the left edge.
HandSpacing calculateCartPosSelf(int W);
// The same rule, but an uncapped hand keeps the x it had.
HandSpacing setCardPosSelfEnCardSpatiering(int W, int currentPosSelf);

// Where a card of the human's hand and a computer's hand lie.
LayoutPoint handCardPoint(const HandSpacing& spacing, int index, const LayoutPoint& seat);
LayoutPoint seatCardPoint(const LayoutPoint& seat);

// A played card, relative to the table's top left corner, from the numbers it was sent with.
LayoutPoint verRekenKaartPos(double sx, double sy, double tableWidth);
// What the human sends for a card let go at a point relative to the table.
inline constexpr double PLAY_CARD_SCALE = 2.2;

inline constexpr double TABLE_Y = 100;
LayoutPoint tablePoint(double W, double tableWidth);
// Trick piles: team 1 (index 0) at the left, team 2 at the right.
LayoutPoint pilePoint(int team, double W);
LayoutPoint lblSlagenTeam1Point();
LayoutPoint lblSlagenTeam2Point(double W);
// The green square's top left corner, for a seat point.
LayoutPoint groenVierkantPoint(const LayoutPoint& seat);
inline constexpr double GROEN_VIERKANT_ALPHA = 0.3;
LayoutPoint laatsteKaartPoint(double W);
LayoutPoint gatherPoint(double W, double H);
LayoutPoint middenPoint(double W);
inline constexpr LayoutPoint BEFORE_FIRST_DEAL{500, 400};
inline constexpr LayoutPoint TROEF_SYMBOOL_POINT{10, 20};

// The last-trick view: four cards W / 5 wide, half a card of margin on each side.
struct LaatsteSlagGeometry {
    double width = 0;
    double height = 0;
    double y = 0;
    std::array<double, 4> x{};
};
inline constexpr double CARD_ASPECT = 1.457845017401804;
LaatsteSlagGeometry laatsteSlagGeometry(double W, double H);

} // namespace tarvel::rules
