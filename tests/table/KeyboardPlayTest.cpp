// The hand from the keyboard: the keys pick a card, which stands raised, and the picked card is
// played by the way a card let go on the table is, with the referee's lines and the confirmation.
#include "Hands.h"
#include "flows/FlowDriver.h"

#include "rules/TableLayout.h"
#include "scene/AtlasSizes.h"
#include "table/KeyboardPlay.h"
#include "ui/PopupKaartLeggen.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
// easy() hands this to the table and backHome() divides by it, so the waiting time fits the speed
// the table really runs at.
constexpr double SPEED = 4;

// Confirmation is off unless asked for, so that play() puts the card on the table without a dialog
// in between.
FixtureOptions easy(bool bevestiging = false)
{
    FixtureOptions o;
    o.hands = laag();
    o.snelheid = SPEED;
    o.bevestiging = bevestiging;
    o.difficulty = V::difficulty_EASY;
    return o;
}

// The human's cards as they lie, left to right.
std::vector<C_card*> handOrder(TableFixture& t)
{
    // A copy is sorted, so the player's own list keeps its order. The key is startPos, the card's
    // place in the hand, so a card on its way elsewhere does not change the order.
    std::vector<C_card*> cards = t.main().getSelf()->cards;
    std::sort(cards.begin(), cards.end(),
              [](const C_card* a, const C_card* b) { return a->startPos.x < b->startPos.x; });
    return cards;
}

// Searches the whole deck and both faces, not just the human's hand, so a card that left the hand
// while still raised is found too.
std::vector<C_card*> raisedCards(TableFixture& t)
{
    std::vector<C_card*> raised;
    for (C_card* card : t.main().deck()->cardsOrig)
        if (card->voorkant.y != 0 || card->achterkant.y != 0)
            raised.push_back(card);
    return raised;
}

// Miserie with the lowest cards, until the human is to play.
void untilMyTurn(TableFixture& t)
{
    // The condition given to runUntil can be the action itself: answer() is tried again after
    // every timer until it returns true. The last wait only looks and plays nothing.
    t.startAndDeal();
    ASSERT_TRUE(t.runUntil([&] { return t.human().answer(Bid::Miserie); }));
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
}

// Moves the clock as well as looking. The pause is in milliseconds and the flight in seconds, so
// both are added as seconds and then turned into milliseconds at the table's speed: a pause of 500
// and a flight of 0.5 would give 1000 * (0.5 + 0.5) / 4 = 250 ms.
bool backHome(TableFixture& t, C_card* card)
{
    t.advance(1000 * (TableMain::TERUG_LEGGEN_MS / 1000 + TableMain::TERUG_LEGGEN_S) / SPEED);
    return card->position() == card->startPos;
}

enum class Key { Left, Right, Home, End };

// One key press and the card that must be picked after it.
struct PickStep {
    Key key;
    int picked; // index in the hand, left to right
};
} // namespace

TEST(KeyboardPlay, TheKeysWalkTheHandLeftToRightWithoutWrappingAndOnlyThePickStandsRaised)
{
    TableFixture t(easy());
    t.startAndDeal();
    t.advance(2000); // the cards are in the hand; the bidding popup is not up yet
    KeyboardPlay keys(t.main());
    const std::vector<C_card*> hand = handOrder(t);
    ASSERT_EQ(hand.size(), 13u);
    // The first Left comes with nothing picked and takes the last card, 12. Right at 12 and Left
    // at 0 stay where they are and still return true.
    const PickStep steps[] = {{Key::Left, 12}, {Key::Right, 12}, {Key::Home, 0}, {Key::Left, 0},
                              {Key::Right, 1}, {Key::Right, 2},  {Key::End, 12}, {Key::Left, 11}};
    for (const PickStep& step : steps) {
        switch (step.key) {
        case Key::Left:
            ASSERT_TRUE(keys.pickPrevious());
            break;
        case Key::Right:
            ASSERT_TRUE(keys.pickNext());
            break;
        case Key::Home:
            ASSERT_TRUE(keys.pickFirst());
            break;
        case Key::End:
            ASSERT_TRUE(keys.pickLast());
            break;
        }
        C_card* expected = hand[static_cast<std::size_t>(step.picked)];
        EXPECT_EQ(keys.picked(), expected) << "after step to " << step.picked;
        EXPECT_EQ(keys.gekozenKaart(), expected->naam);
        // Comparing the whole list also shows that the card picked before was lowered again. Up is
        // negative y.
        EXPECT_EQ(raisedCards(t), std::vector<C_card*>{expected});
        EXPECT_EQ(expected->voorkant.y, -KeyboardPlay::RAISE);
        // Raised is how it is drawn: where it lies in the hand stays its place.
        EXPECT_EQ(expected->position(), expected->startPos);
    }
}

TEST(KeyboardPlay, NothingIsPickedOrPlayedWhileADialogShowsAndAGatheringDropsThePick)
{
    TableFixture t(easy());
    t.start();
    ASSERT_TRUE(t.runUntil([&] { return t.main().popupManager()->shownPopup() != nullptr; }));
    KeyboardPlay keys(t.main());
    EXPECT_FALSE(keys.pickNext()) << "the deal dialog shows";
    ASSERT_TRUE(t.human().pressDeal(3));
    t.advance(2000);
    // The pick is made between the two dialogs, so that the refusals below come with a card
    // already chosen.
    ASSERT_TRUE(keys.pickNext());
    C_card* picked = keys.picked();
    ASSERT_TRUE(t.runUntil([&] { return t.human().biddingPopupShown(); }));
    EXPECT_FALSE(keys.pickNext());
    EXPECT_FALSE(keys.play());
    ASSERT_TRUE(t.human().answer(Bid::Nee));
    // The answered popup must be gone before the redeal is pressed.
    ASSERT_TRUE(t.runUntil([&] { return t.main().popupManager()->shownPopup() == nullptr; }));
    ASSERT_TRUE(t.human().pressRedeal());
    EXPECT_EQ(keys.picked(), nullptr);
    EXPECT_TRUE(keys.gekozenKaart().isEmpty());
    // picked() is null by now, so the pointer kept from before the gathering is needed to see that
    // this card was lowered.
    EXPECT_EQ(picked->voorkant.y, 0);
    EXPECT_TRUE(raisedCards(t).empty());
}

TEST(KeyboardPlay, ARefusedCardGoesBackStillPickedAndAnAcceptedOneIsPlayedAndItsNeighbourPicked)
{
    TableFixture t(easy());
    t.startAndDeal();
    t.advance(2000);
    KeyboardPlay keys(t.main());
    ASSERT_TRUE(keys.pickFirst());
    C_card* first = keys.picked();
    // True means that the card was offered to the table, not that it was accepted: the bidding is
    // not over, so the referee refuses it.
    ASSERT_TRUE(keys.play());
    EXPECT_EQ(t.log().back(), "U was niet aan zet! Het spel is nog niet bezig.");
    EXPECT_TRUE(backHome(t, first));
    EXPECT_EQ(keys.picked(), first);
    EXPECT_EQ(first->voorkant.y, -KeyboardPlay::RAISE);

    ASSERT_TRUE(t.runUntil([&] { return t.human().answer(Bid::Miserie); }));
    ASSERT_TRUE(t.runUntil([&] { return t.human().myTurn(); }));
    C_card* legal = t.human().kiesKaart();
    // Taken before the card is played, because the neighbour is looked up in this order
    // afterwards.
    const std::vector<C_card*> hand = handOrder(t);
    const auto at = std::find(hand.begin(), hand.end(), legal) - hand.begin();
    ASSERT_TRUE(keys.pickFirst());
    for (long i = 0; i < at; ++i)
        ASSERT_TRUE(keys.pickNext());
    ASSERT_EQ(keys.picked(), legal);
    ASSERT_TRUE(keys.play());
    EXPECT_TRUE(legal->opTafel);
    // The clock has not moved since play(), so the last card message is the human's and not a
    // computer's.
    const Payload sent = t.sent(V::MSG_PLAY_CARD).back().data;
    EXPECT_EQ(sent.var(1).text(), legal->naam);
    EXPECT_EQ(sent.var(4).text(), t.main().selfID());
    // Let go where a card lies on the table: the bottom middle, relative to the table.
    const Table* tafel = t.main().tafel();
    // The message carries the place multiplied by the scale. Divided back, it is the left edge of
    // a centred card: a table 700 wide and a card 100 wide would give 300.
    EXPECT_DOUBLE_EQ(sent.var(2).number() / rules::PLAY_CARD_SCALE,
                     (tafel->tableWidth() - scene::CARD_SIZE.width) / 2);
    EXPECT_EQ(legal->voorkant.y, 0) << "a played card lies flat";
    // The right neighbour is picked, or the left one when the last card was played: from 4 the
    // pick goes to 5, from 12 of 13 cards to 11.
    C_card* next = static_cast<std::size_t>(at + 1) < hand.size() ? hand[static_cast<std::size_t>(at + 1)]
                                                                  : hand[static_cast<std::size_t>(at - 1)];
    EXPECT_EQ(keys.picked(), next);
    EXPECT_EQ(raisedCards(t), std::vector<C_card*>{next});
}

TEST(KeyboardPlay, WithConfirmationOnNeeSendsThePickBackAndLeggenPlaysItAndPicksTheNext)
{
    TableFixture t(easy(true));
    untilMyTurn(t);
    KeyboardPlay keys(t.main());
    C_card* legal = t.human().kiesKaart();
    ASSERT_TRUE(keys.pickFirst());
    while (keys.picked() != legal)
        ASSERT_TRUE(keys.pickNext());
    // With confirmation on, true only means that the question was put up; the card is played once
    // confirmCard() is called.
    ASSERT_TRUE(keys.play());
    auto* confirm = qobject_cast<PopupKaartLeggen*>(t.main().popupManager()->shownPopup());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txtKaart(), legal->naam);
    ASSERT_TRUE(t.human().refuseCard());
    EXPECT_TRUE(backHome(t, legal));
    EXPECT_EQ(keys.picked(), legal);
    // play() returns false while a dialog shows, so the second attempt has to wait until this one
    // has closed.
    ASSERT_TRUE(t.runUntil([&] { return t.main().popupManager()->shownPopup() == nullptr; }));

    ASSERT_TRUE(keys.play());
    ASSERT_TRUE(t.human().confirmCard());
    EXPECT_TRUE(legal->opTafel);
    // Which neighbour is picked is left open here; it has to be another card that is not on the
    // table.
    ASSERT_NE(keys.picked(), nullptr);
    EXPECT_NE(keys.picked(), legal);
    EXPECT_FALSE(keys.picked()->opTafel);
}
