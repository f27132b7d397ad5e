/*
 * Checks the agents' picture of the table: their names, the seat records, the shared deck, hands,
 * sides and trump, and what remains when an agent is destroyed. Tests send the table's messages
 * and read the agents' records straight after, since these are filled in while a message is
 * delivered; the clock is moved where a test must show that no timer acts. For a game the deal
 * comes first, then newGame.
 */
#include "AgentTable.h"

#include <gtest/gtest.h>

using namespace tarvel;
using V = tarvel::V_constants;

TEST(ComputerPlayerSetup, PublishesItsNameAndRoleAndAnEmptyNameBecomesComputerAndItsNumber)
{
    AgentTable table;
    EXPECT_EQ(table.clients[1]->getAttribute(V::ATT_USERNAME), QStringLiteral("Jan-01"));
    EXPECT_EQ(table.clients[3]->getAttribute(V::ATT_ROLE), V::ATT_ROLE_COMPUTER);

    Client extra(QStringLiteral("ID-extra"));
    // Declared after extra, so the agent is destroyed first and never holds a pointer to a dead
    // client. It is not seated: its context has an empty function in place of the list of clients,
    // and startTableForReal is not called.
    ComputerPlayerCode nameless(QStringLiteral("2"), &extra, QString(),
                                ComputerContext{table.vc, table.v, [] { return 1.0; }, [] { return 0; }, {}});
    EXPECT_EQ(nameless.naam(), QStringLiteral("computer 2"));
    EXPECT_EQ(extra.getAttribute(V::ATT_USERNAME), QStringLiteral("computer 2"));
}

TEST(ComputerPlayerSetup, FindsItsSeatAndKnowsTheHumanSeatWithoutNameOrRole)
{
    AgentTable table;
    for (int seat = 1; seat < 4; ++seat) {
        ComputerPlayerCode& a = table.agent(seat);
        EXPECT_EQ(a.selfI(), seat);
        EXPECT_EQ(a.self()->clientID(), table.id(seat));
        EXPECT_EQ(a.getClientPlayer(table.id(0))->i, 0);
        EXPECT_EQ(a.party()->players.size(), 4u);
        EXPECT_TRUE(a.party()->games.empty());
    }
    // The agents made their records before the human's client had any attributes.
    table.clients[0]->setAttribute(V::ATT_USERNAME, QStringLiteral("Mie"));
    EXPECT_FALSE(table.agent(1).getClientPlayer(table.id(0))->name.has_value());
    EXPECT_FALSE(table.agent(1).getClientPlayer(table.id(0))->role().has_value());
    EXPECT_EQ(table.agent(1).getClientPlayer(table.id(2))->name, QStringLiteral("Jef-02"));
    EXPECT_EQ(table.agent(1).getClientPlayer(QStringLiteral("ID-nobody")), nullptr);
    EXPECT_EQ(table.agent(1).getClientCard(QStringLiteral("Harten 1")), nullptr);
}

TEST(ComputerPlayerSetup, EachIdentifierNamesItsOwnSeatWhateverSeatWasAskedBefore)
{
    AgentTable table;
    const ComputerPlayerCode& a = table.agent(2);
    // Repeats and jumps between seats, with an unknown identifier after each, would expose a
    // lookup that hands back its previous result.
    const int asked[] = {1, 1, 3, 0, 0, 2, 1, 3, 3};
    for (int seat : asked) {
        const QString copy = table.id(seat);
        // Built from the characters, so the text is equal but the storage is its own: a lookup
        // that compared addresses would miss it.
        const QString readAgain = QString(copy.constData(), copy.size());
        ASSERT_NE(a.getClientPlayer(copy), nullptr);
        EXPECT_EQ(a.getClientPlayer(copy)->i, seat);
        EXPECT_EQ(a.getClientPlayer(readAgain)->i, seat);
        EXPECT_EQ(a.getClientPlayer(QStringLiteral("ID-nobody")), nullptr);
    }
}

TEST(ComputerPlayerSetup, AllAgentsShareTheLastDeckAndEveryHolderNamesItsSeat)
{
    AgentTable table;
    table.deal(AgentTable::roundRobin());
    // Compares addresses: both agents must point to the same card object, not to equal copies.
    EXPECT_EQ(table.agent(1).getClientCard(QStringLiteral("Klaveren Aas")),
              table.agent(3).getClientCard(QStringLiteral("Klaveren Aas")));
    for (int i = 0; i < DECK_SIZE; ++i) {
        const V_card& card = *table.v.deck->cards[static_cast<std::size_t>(i)];
        ASSERT_NE(card.owner, nullptr) << card.naam.toStdString();
        EXPECT_EQ(card.owner->clientID(), table.id(i % 4)) << card.naam.toStdString();
    }
}

TEST(ComputerPlayerSetup, HandIsRebuiltInDeckOrderAtTheEndOfEveryDeal)
{
    AgentTable table;
    AgentTable::Hands hands = AgentTable::roundRobin();
    // The table hands the cards out in its own sorted order; the agent keeps deck order.
    std::reverse(hands[2].begin(), hands[2].end());
    table.deal(hands);
    // Undoes the reversal, which gives deck order again: seat 2 got cards 2, 6, 10 and so on,
    // counted from 0, and card 2 is Harten 4.
    std::vector<QString> expected = hands[2];
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(table.handOf(2), expected);
    EXPECT_EQ(table.handOf(2).front(), QStringLiteral("Harten 4"));

    table.deal(AgentTable::suitPerSeat());
    // Thirteen cards, not 26: the second deal replaces the first hand.
    EXPECT_EQ(table.handOf(2).size(), 13u);
    EXPECT_EQ(table.handOf(2).front(), QStringLiteral("Ruiten 2"));
    EXPECT_EQ(table.handOf(2).back(), QStringLiteral("Ruiten Aas"));
}

TEST(ComputerPlayerSetup, NewGameBuildsBothSidesAndTheFirstTrickAndTheTrumpFollowsTheTable)
{
    AgentTable table;
    table.deal(AgentTable::roundRobin());
    table.newGame(V::MODE_2vs2, V::RUITEN, {1, 0, 1, 0}, 1);
    const V_Game* game = table.agent(2).party()->currentGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->mode, V::MODE_2vs2);
    EXPECT_EQ(game->troef, V::RUITEN);
    ASSERT_EQ(game->teams.size(), 2u);
    ASSERT_EQ(game->teams[0].players.size(), 2u);
    // Side numbers index the teams: {1, 0, 1, 0} puts seats 1 and 3 in teams[0] and seats 0 and 2
    // in teams[1], each in seat order.
    EXPECT_EQ(game->teams[0].players[0]->i, 1);
    EXPECT_EQ(game->teams[0].players[1]->i, 3);
    EXPECT_EQ(game->teams[1].players[0]->i, 0);
    EXPECT_EQ(game->rounds.size(), 1u);
    EXPECT_TRUE(game->currentRound()->cards.empty());

    table.send(V::MSG_SET_TROEF, {QStringLiteral("2"), table.id(0)});
    EXPECT_EQ(game->troef, V::KLAVEREN) << "a suit sent as text is read as its number";
}

TEST(ComputerPlayerSetup, MessagesNamingUnknownCardsOrSeatsOrArrivingWithoutAGameAreIgnored)
{
    AgentTable table;
    table.playCard(0, QStringLiteral("Harten Aas"));
    table.nextPlayer(1);
    table.send(V::MSG_SET_TROEF, {V::HARTEN});
    table.send(V::MSG_DEAL_CARD, {QStringLiteral("Harten 99"), table.id(1), 0});
    table.send(V::MSG_DEAL_CARD, {QStringLiteral("Harten Aas"), QStringLiteral("ID-nobody"), 0});
    table.send(V::MSG_DEAL_CARD, {14, 1.5, QStringLiteral("x")});
    table.send(V::MSG_PLAY_CARD, {});
    table.send(V::MSG_NEXT_PLAYER, {});
    table.send(V::MSG_SHOW_DEAL_BUTTON, {});
    table.send(V::MSG_VRAAG_GA_JE_ERVOOR, {});
    // No timer was set, so none of the messages above started a bid, a deal request or a card.
    EXPECT_EQ(table.scheduler.pendingCount(), 0u);
    EXPECT_EQ(table.v.deck->find(QStringLiteral("Harten Aas"))->owner, nullptr);

    table.deal(AgentTable::roundRobin());
    table.newGame(V::MODE_2vs2, V::HARTEN, {0, 1, 0, 1}, 0);
    table.playCard(0, QStringLiteral("Hartenkoning"));
    table.send(V::MSG_PLAY_CARD, {7, 0, 0, table.id(0)});
    // Seat 0 has the turn throughout, so the agents have no reason to play and the trick must stay
    // empty.
    table.nextPlayer(0);
    table.send(V::MSG_NEXT_PLAYER, {QStringLiteral("ID-nobody"), table.id(0)});
    table.scheduler.advanceBy(60000);
    EXPECT_TRUE(table.agent(1).party()->currentGame()->currentRound()->cards.empty());
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_TRUE(table.sentByAgent(V::MSG_PLAY_CARD, seat, 4).empty());
}

TEST(ComputerPlayerSetup, AnAgentThatGoesAwayTakesItsListenersAndTimersWithIt)
{
    AgentTable table;
    table.deal(AgentTable::roundRobin());
    table.ask(2, QString());
    table.send(V::MSG_SHOW_DEAL_BUTTON, {table.id(2)});
    // One timer for the bid answer and one for the deal request, both of seat 2, whose agent is
    // agents[1].
    EXPECT_EQ(table.scheduler.pendingCount(), 2u);
    table.agents[1].reset();
    EXPECT_EQ(table.scheduler.pendingCount(), 0u);
    // Deals again with the agent gone: a listener left behind would be called on a destroyed
    // object here.
    table.deal(AgentTable::roundRobin());
    table.scheduler.advanceBy(10000);
    EXPECT_TRUE(table.sentOf(V::MSG_ANTWOORD_GA_JE_ERVOOR).empty());
}
