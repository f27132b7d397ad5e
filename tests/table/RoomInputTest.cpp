/*
 * Sends hand-made messages straight into a table's room and checks that unusable ones leave the
 * game as it was. The helper builds a message from a type and its values, and dispatchEvent hands
 * it to the room. The tests then read the effect from the players, cards, bid round and log of the
 * same table.
 */
#include "Hands.h"
#include "flows/FlowDriver.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
RoomMessage message(const QString& type, std::initializer_list<PayloadValue> values)
{
    RoomMessage m{type, {}};
    // Variables are numbered from 1, so the first value becomes var(1).
    int n = 1;
    for (const PayloadValue& v : values)
        m.data.var(n++) = v;
    return m;
}
} // namespace

TEST(RoomInput, UnknownCardsAndSeatsAndCardsOutOfTimeAreIgnored)
{
    FixtureOptions o;
    o.hands = laag();
    o.difficulty = V::difficulty_EASY;
    TableFixture t(o);
    t.start();
    Room& room = *t.main().room();
    const QString self = t.main().selfID();
    // No timer has fired since start(), so nothing is dealt yet and there is no trick to take this
    // card.
    room.dispatchEvent(message(V::MSG_PLAY_CARD, {"Harten Aas", 100, 100, self}));
    room.dispatchEvent(message(V::MSG_DEAL_CARD, {"Harten 15", self, 0}));
    room.dispatchEvent(message(V::MSG_DEAL_CARD, {"Harten 2", "ID-nobody", 0}));
    EXPECT_EQ(t.party().players[0]->cards.size(), 0u);
    EXPECT_EQ(t.card("Harten 2")->owner, nullptr);

    FlowDriver d(t, {{{Bid::Miserie}}});
    // Stops once the first card lies on the trick, so the count of 1 checked below holds only if
    // the unknown card adds nothing.
    ASSERT_TRUE(d.runUntil([&] { return t.game() && !t.game()->currentRound()->cards.empty(); }));
    Round& trick = *t.game()->currentRound();
    room.dispatchEvent(message(V::MSG_PLAY_CARD, {"Harten 15", 100, 100, self}));
    EXPECT_EQ(trick.cards.size(), 1u);
    ASSERT_TRUE(d.playGame());
    EXPECT_EQ(t.party().players[0]->points, 18);
}

TEST(RoomInput, OnlyTheMastersTrumpTurnAndDealMessagesCount)
{
    FixtureOptions o;
    o.hands = laag();
    o.difficulty = V::difficulty_EASY;
    TableFixture t(o);
    t.startAndDeal();
    Room& room = *t.main().room();
    const QString computer = t.party().players[1]->clientID();
    const RondVraag* round = t.main().rondvraag();
    const auto lines = t.log().size();
    // Both messages end with a computer's ID instead of the master's, so neither the turn nor the
    // log may move.
    room.dispatchEvent(message(V::MSG_SET_TROEF, {3, computer}));
    room.dispatchEvent(message(V::MSG_NEXT_PLAYER, {computer, computer}));
    EXPECT_EQ(t.vc().playerIDGroeneVierkant, t.main().selfID());
    EXPECT_EQ(t.log().size(), lines);

    // A second "deal complete" resets the bid state but starts no second round; a hand of
    // fourteen is reported.
    room.dispatchEvent(message(V::MSG_DEAL_CARD, {"Klaveren Aas", computer, 13}));
    // The ace just dealt is the computer's fourteenth card. The unchanged pointer below shows that
    // the running bid round was kept.
    room.dispatchEvent(message(V::MSG_KAARTEN_VERDEELD, {"Klaveren 5", t.main().selfID()}));
    EXPECT_EQ(t.main().rondvraag(), round);
    EXPECT_EQ(t.log().count("Er is verkeerd gedeekd, dit is een fout!"), 1);
    room.dispatchEvent(message(V::MSG_KAARTEN_VERDEELD, {"Klaveren 5", computer}));
    EXPECT_EQ(t.main().rondvraag(), round);
}
