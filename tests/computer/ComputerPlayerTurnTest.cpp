/*
 * Drives the computer seats of an AgentTable with a clock the test moves by hand and random draws
 * it queues beforehand, and checks which card a seat sends and when. Each test deals, opens a
 * game, feeds in played cards or turn messages and then moves the scheduler, which lets thinking
 * and play delays run out. Draws have to be queued before the message that makes the agents take
 * them. The speed tests pin the moment of a play; the others move the clock far enough and look at
 * what was sent, if anything.
 */
#include "AgentTable.h"

#include <gtest/gtest.h>

using namespace tarvel;
using V = tarvel::V_constants;

namespace {
// Seat 1 holds the Schoppen, so in a Harten game its first lead is its ace: no draw needed.
constexpr int LEADER = 1;
// The ones stand at index 0 and 2, the zeros at 1 and 3. Seats 0 and 1 so end up on different
// sides, which the follower test counts on when seat 1 beats seat 0's card.
const std::array<int, 4> SEATS_1_AND_3{1, 0, 1, 0};

// Cards a test puts in with playCard do not count here: the last test feeds one in for the leader
// and still expects this list to be empty.
std::vector<SentMessage> playsOf(const AgentTable& table, int seat)
{
    return table.sentByAgent(V::MSG_PLAY_CARD, seat, 4);
}
} // namespace

// The parameter is the game speed, which divides the delays: a lead due at 4250 ms is due at
// 1062.5 ms at speed 4.
class ComputerPlayerTurnAtSpeed : public ::testing::TestWithParam<double> {};

TEST_P(ComputerPlayerTurnAtSpeed, TurnNamedTwiceForTheFirstLeadPlaysOneCardAfterThinkingAndPlayDelay)
{
    const double speed = GetParam();
    AgentTable table(ViewConstants::difficulty_NORMAL, speed);
    table.deal(AgentTable::suitPerSeat());
    // Each of the two turn messages makes every agent draw its thinking time: the lowest for the leader.
    table.random.push({0.0, 0.5, 0.5, 0.0, 0.5, 0.5});
    table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, LEADER);
    // Thinking 250 + 1500 for the lead, playing 1000 + 1500 in the first trick.
    const double playsAt = (250 + 1500 + 1000 + 1500) / speed;
    // Nothing 0.01 ms early and one card at the due time fix the moment from both sides.
    table.scheduler.advanceTo(playsAt - 0.01);
    EXPECT_TRUE(playsOf(table, LEADER).empty());
    table.scheduler.advanceTo(playsAt);
    ASSERT_EQ(playsOf(table, LEADER).size(), 1u);
    const SentMessage play = playsOf(table, LEADER).front();
    EXPECT_EQ(play.var(1).text(), QStringLiteral("Schoppen Aas"));
    EXPECT_EQ(play.var(2).toInt(), 250);
    EXPECT_EQ(play.var(3).toInt(), 100);
    EXPECT_EQ(play.at, playsAt);
    // A second play planned by the second turn message would show up within this minute.
    table.scheduler.advanceBy(60000);
    EXPECT_EQ(playsOf(table, LEADER).size(), 1u);
    EXPECT_EQ(table.handOf(LEADER).size(), 12u) << "its own message took the card out of its hand";
}

TEST_P(ComputerPlayerTurnAtSpeed, FollowerInALaterTrickPlaysWithinTheShortDelays)
{
    const double speed = GetParam();
    AgentTable table(ViewConstants::difficulty_NORMAL, speed);
    table.deal(AgentTable::roundRobin());
    table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, 0);
    // Seat 0 puts in all four cards, as only their number fills the trick. The Schoppen 5 then
    // opens the second trick, where the extra 1500 ms for a lead and 1500 ms for the first trick
    // no longer count.
    for (const char* card : {"Harten 2", "Harten 3", "Harten 4", "Harten 5"})
        table.playCard(0, card);
    table.playCard(0, QStringLiteral("Schoppen 5"));
    // The first draw is seat 1's: 0.999 adds 749 ms to the base of 250. The clock still stands at
    // zero, so the card is due at 1999 ms, or 499.75 at speed 4.
    table.random.push({0.999, 0.0, 0.0});
    table.nextPlayer(1);
    const double playsAt = (250 + 749 + 1000) / speed;
    table.scheduler.advanceTo(playsAt - 0.01);
    EXPECT_TRUE(playsOf(table, 1).empty());
    table.scheduler.advanceTo(playsAt);
    ASSERT_EQ(playsOf(table, 1).size(), 1u);
    EXPECT_EQ(playsOf(table, 1).front().var(1).text(), QStringLiteral("Schoppen Aas"))
        << "it beats the opponent";
    EXPECT_EQ(playsOf(table, 1).front().var(2).toInt(), 250 + 60);
    EXPECT_EQ(playsOf(table, 1).front().var(3).toInt(), 100 + 60);
}

// Dividing by 1 or 4 is exact in a double, so the sending time can be compared with EXPECT_EQ.
INSTANTIATE_TEST_SUITE_P(Speeds, ComputerPlayerTurnAtSpeed, ::testing::Values(1.0, 4.0));

// The seat decides, not the name: both cards enter the trick, but only the one from seat 1
// shortens its hand from 13 to 12.
TEST(ComputerPlayerTurn, OwnPlayedCardLeavesTheHandAndTheSameCardFromAnotherSeatDoesNot)
{
    AgentTable table;
    table.deal(AgentTable::suitPerSeat());
    table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, 0);
    table.playCard(2, QStringLiteral("Schoppen 5"));
    EXPECT_EQ(table.handOf(1).size(), 13u);
    table.playCard(1, QStringLiteral("Schoppen 5"));
    EXPECT_EQ(table.handOf(1).size(), 12u);
    EXPECT_EQ(table.agent(1).party()->currentGame()->currentRound()->cards.size(), 2u);
}

// The fourth card (i is 3) opens trick two at once. After 52 cards there are 13 tricks, and the
// full last one stays current.
TEST(ComputerPlayerTurn, FourthCardOpensTheNextTrickUntilTheThirteenth)
{
    AgentTable table;
    table.deal(AgentTable::suitPerSeat());
    table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, 0);
    const V_Game* game = table.agent(3).party()->currentGame();
    for (int i = 0; i < DECK_SIZE; ++i) {
        table.playCard(i % 4, cardTable()[static_cast<std::size_t>(i)].naam);
        if (i == 3) {
            EXPECT_EQ(game->rounds.size(), 2u);
        }
    }
    EXPECT_EQ(game->rounds.size(), 13u);
    EXPECT_EQ(game->currentRound()->cards.size(), 4u);
    table.playCard(0, QStringLiteral("Harten Aas"));
    EXPECT_EQ(game->currentRound()->cards.size(), 4u) << "a card after the last trick belongs to none";
}

TEST(ComputerPlayerTurn, TurnForAnotherSeatOrAfterTheChoiceIsMadeSendsNothing)
{
    AgentTable table;
    table.deal(AgentTable::suitPerSeat());
    table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, 0);
    // Lets whatever the new game started run out, so the plays counted below come from the turns
    // named after it.
    table.scheduler.advanceBy(60000);
    table.playCard(0, QStringLiteral("Harten 2"));
    table.nextPlayer(1);
    table.nextPlayer(1);
    table.scheduler.advanceBy(60000);
    // This turn comes after seat 1 has already played, the two before it while it had yet to
    // choose.
    table.nextPlayer(1);
    table.scheduler.advanceBy(60000);
    EXPECT_EQ(playsOf(table, 1).size(), 1u);
    EXPECT_TRUE(playsOf(table, 2).empty());
    EXPECT_TRUE(playsOf(table, 3).empty());
}

TEST(ComputerPlayerTurn, FirstLeadWithOnlyTrumpsPlaysATrump)
{
    AgentTable table;
    table.deal(AgentTable::suitPerSeat());
    table.newGame(V::MODE_2vs2, V::SCHOPPEN, SEATS_1_AND_3, LEADER);
    table.scheduler.advanceBy(60000);
    ASSERT_EQ(playsOf(table, LEADER).size(), 1u);
    EXPECT_TRUE(playsOf(table, LEADER).front().var(1).text().startsWith(QStringLiteral("Schoppen")));
}

TEST(ComputerPlayerTurn, TroelLeaderPlaysItsAce)
{
    AgentTable table;
    AgentTable::Hands hands = AgentTable::suitPerSeat();
    // Seat 2 takes three aces, seat 1 keeps the Schoppen ace: Schoppen is trump.
    std::swap(hands[2][0], hands[0][12]);
    // Index 12 is the ace of a suit. Seat 2 keeps its own at index 12 and gets the other two at 0
    // and 1.
    std::swap(hands[2][1], hands[3][12]);
    table.deal(hands);
    table.newGame(V::MODE_Troel, V::SCHOPPEN, {1, 0, 0, 1}, LEADER);
    table.nextPlayer(LEADER);
    table.scheduler.advanceBy(60000);
    ASSERT_EQ(playsOf(table, LEADER).size(), 1u);
    EXPECT_EQ(playsOf(table, LEADER).front().var(1).text(), QStringLiteral("Schoppen Aas"));
}

// The draws are taken in order, so 0.7 is left for the pick: 0.7 times 3 is 2.1, which gives index
// 2, the last of the three Ruiten.
TEST(ComputerPlayerTurn, EasyPlayerPlaysTheCandidateTheDrawPicks)
{
    AgentTable table(ViewConstants::difficulty_EASY);
    table.deal(AgentTable::roundRobin());
    table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, 0);
    table.scheduler.advanceBy(60000);
    table.playCard(0, QStringLiteral("Ruiten 4"));
    // Thinking times of the three agents, then the pick among seat 1's three Ruiten.
    table.random.push({0.0, 0.0, 0.0, 0.7});
    table.nextPlayer(1);
    table.scheduler.advanceBy(60000);
    ASSERT_EQ(playsOf(table, 1).size(), 1u);
    EXPECT_EQ(table.handOf(1).size(), 12u);
    EXPECT_EQ(playsOf(table, 1).front().var(1).text(), QStringLiteral("Ruiten Koning"));
}

TEST(ComputerPlayerTurn, PlayForAGameClosedByGatheringTheCardsIsDropped)
{
    for (const QString& closing : {V::MSG_KAARTEN_TERUG_BIJEEN, V::MSG_KAARTEN_VERDEELD, V::MSG_NEW_GAME}) {
        AgentTable table;
        table.deal(AgentTable::suitPerSeat());
        table.random.push(std::vector<double>(6, 0.0));
        table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, LEADER);
        // The choice is made after the thinking time, the play waits for the play delay.
        table.scheduler.advanceBy(2000);
        // One waiting timer shows that a play was under way, so the silence afterwards is the work
        // of the closing message.
        ASSERT_EQ(table.scheduler.pendingCount(), 1u);
        table.send(closing);
        table.scheduler.advanceBy(60000);
        EXPECT_TRUE(playsOf(table, LEADER).empty()) << closing.toStdString();
    }
}

TEST(ComputerPlayerTurn, PlayIsDroppedWhenTheCardHasLeftTheHand)
{
    AgentTable table;
    AgentTable::Hands hands = AgentTable::suitPerSeat();
    // Twelve Harten and one Schoppen: in a Harten game seat 1 can only lead the Schoppen.
    std::swap(hands[1], hands[0]);
    // Seat 1 holds the thirteen Harten by now; this trades its lowest for the Schoppen 2.
    std::swap(hands[1][0], hands[0][0]);
    table.deal(hands);
    table.random.push(std::vector<double>(6, 0.0));
    table.newGame(V::MODE_2vs2, V::HARTEN, SEATS_1_AND_3, LEADER);
    table.scheduler.advanceBy(2000);
    // Takes away the chosen card while its play waits. The game stays open, so only the missing
    // card can hold the play back.
    table.playCard(LEADER, QStringLiteral("Schoppen 2"));
    table.scheduler.advanceBy(60000);
    EXPECT_TRUE(playsOf(table, LEADER).empty());
}
