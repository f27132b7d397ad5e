/*
 * Pins the table layout to exact numbers at a few stage widths: seats, name labels, the spacing of
 * the human's hand, played cards and the view of the last trick. The functions build on each
 * other, as labelPoints takes the result of seatPoints and handCardPoint takes a HandSpacing plus
 * the bottom seat, so a shift in a seat also shows in what hangs from it.
 */
#include "rules/TableLayout.h"

#include <gtest/gtest.h>

using namespace tarvel::rules;

TEST(TableLayout, SeatPointsAndHandAtStageWidth720)
{
    const auto seats = seatPoints(720);
    EXPECT_EQ(seats[RIGHT], (LayoutPoint{630, 150}));
    EXPECT_EQ(seats[BOTTOM], (LayoutPoint{170, 350}));
    EXPECT_EQ(seats[LEFT], (LayoutPoint{10, 150}));
    EXPECT_EQ(seats[TOP], (LayoutPoint{320, 10}));
    const auto labels = labelPoints(seats);
    EXPECT_EQ(labels[RIGHT], (LayoutPoint{640, 125}));
    EXPECT_EQ(labels[BOTTOM], (LayoutPoint{130, 335}));
    EXPECT_EQ(labels[LEFT], (LayoutPoint{10, 125}));
    EXPECT_EQ(labels[TOP], (LayoutPoint{240, 78}));
    // The 13 cards share the width in whole pixels: 720 / 13 is 55.4 and becomes 55. Card 12, the
    // last, then lies at 0 + 12 * 55 = 660.
    const HandSpacing spacing = calculateCartPosSelf(720);
    EXPECT_EQ(spacing.spatiering, 55);
    EXPECT_EQ(spacing.posSelf, 0);
    EXPECT_EQ(handCardPoint(spacing, 12, seats[BOTTOM]), (LayoutPoint{660, 360}));
}

TEST(TableLayout, HandSpacingIsCappedAt80AndACappedHandIsCentred)
{
    // At 1040 the hand just fills the stage, 13 * 80. At 1053 a share would be 81, so the cap
    // holds and the 13 pixels left are halved to 6.5, cut to 6.
    const struct {
        int W;
        int spatiering;
        int posSelf;
    } cases[] = {{720, 55, 0}, {1040, 80, 0}, {1053, 80, 6}, {1200, 80, 80}};
    for (const auto& c : cases) {
        const HandSpacing s = calculateCartPosSelf(c.W);
        EXPECT_EQ(s.spatiering, c.spatiering) << c.W;
        EXPECT_EQ(s.posSelf, c.posSelf) << c.W;
    }
    EXPECT_EQ(setCardPosSelfEnCardSpatiering(720, 7).posSelf, 7) << "an uncapped hand keeps its x";
    EXPECT_EQ(setCardPosSelfEnCardSpatiering(1200, 7).posSelf, 80);
    EXPECT_EQ(handCardPoint(calculateCartPosSelf(1200), 12, seatPoints(1200)[BOTTOM]).x, 80 + 12 * 80);
}

TEST(TableLayout, SeatsFollowClockwiseFromTheHumanAtTheBottom)
{
    EXPECT_EQ(seatPointFor(0, 0), BOTTOM);
    EXPECT_EQ(seatPointFor(1, 0), LEFT);
    EXPECT_EQ(seatPointFor(2, 0), TOP);
    EXPECT_EQ(seatPointFor(3, 0), RIGHT);
    // The seat depends on the distance from the human, counted round the table: from player 2 to
    // player 0 is (0 - 2 + 4) % 4 = 2 steps, which is the top.
    EXPECT_EQ(seatPointFor(0, 2), TOP);
}

TEST(TableLayout, PlayedCardMapsBackOntoTheTable)
{
    // The computer's cascade on a table 700 wide.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(verRekenKaartPos(250 + 60 * c, 100 + 60 * c, 700),
                  (LayoutPoint{250.0 + 60 * c, 100.0 + 60 * c}));
    // The human's card let go 100 right of the table's edge comes back at 100 only for T = 700 / 2.2.
    EXPECT_NEAR(verRekenKaartPos(100 * PLAY_CARD_SCALE, 0, 700 / PLAY_CARD_SCALE).x, 100, 1e-9);
    // With the table width rounded down to 318 the card comes back at about 99.94 instead of 100.
    EXPECT_NEAR(verRekenKaartPos(100 * PLAY_CARD_SCALE, 0, 318).x, 100 * 2.2 / 7 * 3.18, 1e-9);
}

TEST(TableLayout, FixedPoints)
{
    EXPECT_EQ(pilePoint(0, 720), (LayoutPoint{100, -50}));
    EXPECT_EQ(pilePoint(1, 720), (LayoutPoint{575, -50}));
    EXPECT_EQ(lblSlagenTeam2Point(720), (LayoutPoint{550, 10}));
    EXPECT_EQ(groenVierkantPoint({170, 350}), (LayoutPoint{120, 311}));
    EXPECT_EQ(laatsteKaartPoint(720), (LayoutPoint{335, 180}));
    EXPECT_EQ(tablePoint(720, 318), (LayoutPoint{201, 100}));
}

TEST(TableLayout, LastTrickViewAtStageWidth500)
{
    const auto g = laatsteSlagGeometry(500, 800);
    EXPECT_DOUBLE_EQ(g.width, 100);
    EXPECT_NEAR(g.height, 145.78, 0.005);
    EXPECT_DOUBLE_EQ(g.y, (800 - g.height) / 2);
    // Four cards of width 100 leave 100 of the 500 free, half of it on either side, so the first
    // starts at 50.
    EXPECT_EQ(g.x, (std::array<double, 4>{50, 150, 250, 350}));
}
