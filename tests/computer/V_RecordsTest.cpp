/*
 * Checks how the records of a party keep their parts: a party its players and games, a game its
 * tricks, a trick its cards. The newest game or trick is the current one, and before the first
 * there is none. Tricks per game and cards per trick have an upper limit, and a player keeps the
 * client's attributes as they were when it was made.
 */
#include "base/Constants.h"
#include "cards/V_card.h"
#include "records/V_Party.h"
#include "union/Client.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace tarvel;
using V = tarvel::TableVocabulary;

TEST(V_Records, PartyListsItsSeatsAndItsLastGameIsCurrent)
{
    V_Party party;
    EXPECT_EQ(party.currentGame(), nullptr);
    Client a(QStringLiteral("ID-a"));
    party.player1 = std::make_unique<V_Player>(0, &a);
    party.player2 = std::make_unique<V_Player>(1, nullptr);
    party.player3 = std::make_unique<V_Player>(2, nullptr);
    party.player4 = std::make_unique<V_Player>(3, nullptr);
    // The four seats are filled before start(); players then lists them in seat order as plain
    // pointers.
    party.start();
    ASSERT_EQ(party.players.size(), 4u);
    EXPECT_EQ(party.players[3], party.player4.get());

    V_Game* first = party.newGame(V::MODE_2vs2, V::HARTEN);
    V_Game* second = party.newGame(V::MODE_MISERIE, V::GEEN_TROEF);
    EXPECT_EQ(party.games.size(), 2u);
    EXPECT_EQ(party.currentGame(), second);
    EXPECT_EQ(first->mode, V::MODE_2vs2);
    EXPECT_EQ(first->troef, V::HARTEN);
    EXPECT_EQ(second->party, &party);
}

TEST(V_Records, GameTricksAreAppendedAndTheLastIsCurrent)
{
    V_Game game(V::MODE_SOLO, nullptr);
    EXPECT_EQ(game.currentRound(), nullptr);
    V_Round* first = game.newRound();
    EXPECT_FALSE(first->played);
    EXPECT_TRUE(first->cards.empty());
    V_Round* second = game.newRound();
    EXPECT_EQ(game.currentRound(), second);
    EXPECT_EQ(&game.rounds.front(), first);
}

TEST(V_Records, GameTricksStayInPlaceAndAFourteenthIsRefused)
{
    V_Game game(V::MODE_2vs2, nullptr);
    // This pointer is kept while the other tricks are added, so adding one must not move those
    // already there.
    V_Round* first = game.newRound();
    V_card kaart;
    first->cards.push_back(&kaart);
    // Counts from 1 because the first trick exists already; the loop fills the game up to
    // MAX_ROUNDS.
    for (std::size_t n = 1; n < MAX_ROUNDS; ++n)
        ASSERT_NE(game.newRound(), nullptr);
    V_Round* last = game.currentRound();
    // A refused trick gives null and leaves the last one current.
    EXPECT_EQ(game.newRound(), nullptr);
    EXPECT_EQ(game.rounds.size(), MAX_ROUNDS);
    EXPECT_EQ(game.currentRound(), last);
    EXPECT_EQ(&game.rounds.front(), first);
    ASSERT_EQ(first->cards.size(), 1u);
    EXPECT_EQ(first->cards.front(), &kaart);
}

TEST(V_Records, TrickHoldsOneCardFromEachSeatAndNoMore)
{
    V_Round slag;
    // One card more than fits: the extra one is dropped and the first FULL keep their order.
    std::array<V_card, V_Round::FULL + 1> kaarten{};
    for (V_card& kaart : kaarten)
        slag.cards.push_back(&kaart);
    ASSERT_EQ(slag.cards.size(), V_Round::FULL);
    for (std::size_t i = 0; i < V_Round::FULL; ++i)
        EXPECT_EQ(slag.cards[i], &kaarten[i]);
    const std::vector<V_card*> kept(slag.cards.begin(), slag.cards.end());
    EXPECT_EQ(kept.size(), V_Round::FULL);
    EXPECT_EQ(kept.back(), &kaarten[V_Round::FULL - 1]);
}

TEST(V_Records, PlayerReadsNameAndRoleOnlyWhenMade)
{
    Client client(QStringLiteral("ID-b"));
    client.setAttribute(V::ATT_ROLE, V::ATT_ROLE_COMPUTER);
    // Made between the two rounds of attributes: the name set later stays unknown to it, and the
    // role stays that of a computer.
    const V_Player player(2, &client);
    client.setAttribute(V::ATT_USERNAME, QStringLiteral("Jef-02"));
    client.setAttribute(V::ATT_ROLE, V::ATT_ROLE_MASTER);
    EXPECT_FALSE(player.name.has_value());
    EXPECT_EQ(player.role(), V::ATT_ROLE_COMPUTER);
    EXPECT_EQ(player.clientID(), QStringLiteral("ID-b"));
    EXPECT_EQ(player.i, 2);
    EXPECT_EQ(V_Player(0, nullptr).clientID(), QString());
}
