/*
 * Resizes the window at different moments of a game and checks where seats, hand, table, trick and
 * piles end up. The expected places are worked out from the stage width W, so each follows from
 * the arithmetic and not from a stored picture. The moments matter: before the popup opens, with a
 * trick half played, after a game is closed, and while the popup holds the human's cards.
 */
#include "Hands.h"
#include "flows/FlowDriver.h"

#include "ui/PopupQuestion.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
FixtureOptions easy(Hands hands)
{
    FixtureOptions o;
    o.hands = std::move(hands);
    o.difficulty = V::difficulty_EASY;
    o.windowWidth = 1300;
    return o;
}
} // namespace

TEST(Layout, SeatsHandAndTableForEveryStageWidth)
{
    // The spacing is W / 13 rounded down, at most 80, and what is left over is split on both
    // sides. 720 gives 55 from x 0, 1040 gives exactly 80, 1053 leaves 13 and starts at 6, and
    // 1200 leaves 160 and starts at 80.
    const struct {
        int W;
        int spacing;
        int posSelf;
    } cases[] = {{720, 55, 0}, {1040, 80, 0}, {1053, 80, 6}, {1200, 80, 80}};
    TableFixture t(easy(laag()));
    t.startAndDeal();
    // Long enough for the cards to land, yet short of the five seconds after which the popup would
    // take the human's hand away.
    t.advance(3000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.W);
        t.context().resizeWindow(c.W, 900);
        ASSERT_EQ(t.vc().tableStageWidth, c.W);
        EXPECT_EQ(t.vc().CARD_SPATIEERING, c.spacing);
        EXPECT_EQ(t.vc().CARD_POS_SELF, c.posSelf);
        // The numbers in these names are not seat indexes: seat 0 sits at PLAYER2XY, seat 1 at
        // PLAYER3XY, seat 2 at PLAYER4XY and seat 3 at PLAYER1XY.
        EXPECT_EQ(t.vc().PLAYER1XY, (scene::Point{c.W - 90.0, 150}));
        EXPECT_EQ(t.vc().PLAYER2XY, (scene::Point{(c.W - 380) / 2.0, 350}));
        EXPECT_EQ(t.vc().PLAYER3XY, (scene::Point{10, 150}));
        EXPECT_EQ(t.vc().PLAYER4XY, (scene::Point{(c.W - 80) / 2.0, 10}));
        const auto& hand = t.party().players[0]->cards;
        EXPECT_EQ(hand.back()->position(), (scene::Point{c.posSelf + 12.0 * c.spacing, 360}));
        EXPECT_EQ(t.party().players[2]->cards.front()->position(), (scene::Point{(c.W - 80) / 2.0, 20}));
        EXPECT_DOUBLE_EQ(t.main().tafel()->x, (c.W - t.main().tafel()->tableWidth()) / 2);
        EXPECT_EQ(t.main().playerTxt(0)->position(), (scene::Point{(c.W - 380) / 2.0 - 40, 335}));
        EXPECT_EQ(t.main().playerTxt(3)->position(), (scene::Point{c.W - 80.0, 125}));
        EXPECT_EQ(t.main().lblSlagenTeam2()->position(), (scene::Point{c.W - 170.0, 10}));
    }
}

TEST(Layout, WideningMovesTheTableAndTheTrickOnItAndTeam2sPileWhileTheGameIsOpen)
{
    TableFixture t(easy(laag()));
    t.context().resizeWindow(720, 900);
    FlowDriver d(t, {{{Bid::Miserie}}});
    t.startAndDeal();
    // A second round means the first trick is complete; the pause after it lets that trick reach
    // its pile.
    ASSERT_TRUE(d.runUntil([&] { return t.game() && t.game()->rounds.size() == 2; }));
    t.advance(2000);
    ASSERT_TRUE(d.runUntil([&] { return t.game()->currentRound()->cards.size() == 2; }));
    t.advance(1000);
    const auto trick = t.game()->currentRound()->cards;
    const double tableX = t.main().tafel()->x;
    const double cardX = trick[0]->x;
    t.context().resizeWindow(820, 900);
    // The table is centred, so 100 more pixels of width move it by 50, and the cards lying on it
    // must move by the same amount.
    EXPECT_DOUBLE_EQ(t.main().tafel()->x, tableX + 50);
    EXPECT_DOUBLE_EQ(trick[0]->x, cardX + 50);
    for (const C_card* c : t.game()->rounds.front()->cards)
        EXPECT_EQ(c->position(), (scene::Point{820 - 145, -50}));
    // Set by hand, to reach the closed state without playing the game out.
    t.game()->gameAfgesloten = true;
    t.context().resizeWindow(920, 900);
    for (const C_card* c : t.game()->rounds.front()->cards)
        EXPECT_EQ(c->position(), (scene::Point{820 - 145, -50})) << "a closed game's pile stays";
}

TEST(Layout, WhileTheBiddingPopupIsOpenItKeepsTheHumansCardsAndIsResized)
{
    TableFixture t(easy(laag()));
    t.context().resizeWindow(720, 900);
    t.startAndDeal();
    ASSERT_TRUE(t.runUntil([&] { return t.human().biddingPopupShown(); }));
    auto* popup = qobject_cast<PopupQuestion*>(t.main().popupManager()->shownPopup());
    C_card* card = t.party().players[0]->cards[3];
    ASSERT_EQ(card->parent(), popup->cardsHolder());
    const scene::Point inPopup = card->position();
    t.context().resizeWindow(900, 900);
    EXPECT_EQ(card->parent(), popup->cardsHolder());
    EXPECT_DOUBLE_EQ(popup->width(), 900);
    // The popup grows with the stage, but the card keeps its height inside it.
    EXPECT_DOUBLE_EQ(card->y, inPopup.y);
    // Answering hands the cards back to the table, and they must land by the new width, not the
    // one they left.
    ASSERT_TRUE(t.human().answer(Bid::Nee));
    EXPECT_EQ(card->parent(), t.main().gameScreenNode());
    EXPECT_EQ(card->position(), (scene::Point{3 * 69.0, 360})) << "W = 900: spacing 69 from x 0";
}
