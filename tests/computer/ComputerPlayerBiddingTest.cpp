/*
 * Checks what an agent does between a question from the table and its reply: the delay, the fields
 * sent back, and the cases where a reply must be dropped or sent once. Each test deals fixed hands
 * or names a dealer, sends the question to a seat, moves the manual clock and reads the recorded
 * messages. The delays shrink as the speed rises, so the timing tests run at 1 and 4; the rest use
 * the default speed of 1.
 */
#include "AgentTable.h"

#include <gtest/gtest.h>

using namespace tarvel;
using V = tarvel::V_constants;

namespace {
constexpr int ASKED = 2;

std::vector<SentMessage> answersOf(const AgentTable& table, int seat)
{
    return table.sentByAgent(V::MSG_ANTWOORD_GA_JE_ERVOOR, seat, 5);
}

// A deal request carries no fields, so it cannot be matched to a seat; the sender mark alone
// separates it from the table's own messages.
std::vector<SentMessage> dealRequests(const AgentTable& table)
{
    std::vector<SentMessage> found;
    for (const auto& s : table.sentOf(V::MSG_COMPUTER_DEAL))
        if (!s.byTable)
            found.push_back(s);
    return found;
}
} // namespace

class ComputerPlayerBiddingAtSpeed : public ::testing::TestWithParam<double> {};

TEST_P(ComputerPlayerBiddingAtSpeed, AnswerGoesOutAfterTheDelayWithTheQuestionsFieldsPassedBack)
{
    const double speed = GetParam();
    AgentTable table(ViewConstants::difficulty_NORMAL, speed);
    table.vc.huidigeTroef = V::HARTEN;
    table.deal(AgentTable::roundRobin());
    table.ask(ASKED, QString(), std::nullopt, "4", "-1");
    // At speed 4 the answer is due at 1000 / 4 = 250, so nothing may have gone out at 249.99 and
    // one answer must be there at 250.
    table.scheduler.advanceTo(1000 / speed - 0.01);
    EXPECT_TRUE(answersOf(table, ASKED).empty());
    table.scheduler.advanceTo(1000 / speed);
    ASSERT_EQ(answersOf(table, ASKED).size(), 1u);
    const SentMessage answer = answersOf(table, ASKED).front();
    EXPECT_EQ(answer.var(1).text(), V::FALSE);
    EXPECT_TRUE(answer.var(2).isAbsent()) << "no count asked, none sent back";
    EXPECT_EQ(answer.var(3).text(), QStringLiteral("4"));
    EXPECT_EQ(answer.var(4).text(), QStringLiteral("-1"));
    EXPECT_EQ(table.sentOf(V::MSG_ANTWOORD_GA_JE_ERVOOR).size(), 1u) << "only the asked seat answers";
}

TEST_P(ComputerPlayerBiddingAtSpeed, DealRequestIsSentOnceWhenTheDealerIsNamedTwice)
{
    const double speed = GetParam();
    AgentTable table(ViewConstants::difficulty_NORMAL, speed);
    table.send(V::MSG_SHOW_DEAL_BUTTON, {table.id(3)});
    table.scheduler.advanceBy(1000 / speed);
    // Naming seat 3 again halfway, and then seat 0, must neither restart nor cancel the running
    // timer: at speed 4 the request goes out at 500, where a restart would give 750.
    table.send(V::MSG_SHOW_DEAL_BUTTON, {table.id(3)});
    table.send(V::MSG_SHOW_DEAL_BUTTON, {table.id(0)});
    EXPECT_TRUE(table.agent(3).dealRequestPending());
    table.scheduler.advanceBy(10000);
    ASSERT_EQ(dealRequests(table).size(), 1u);
    EXPECT_EQ(dealRequests(table).front().at, 2000 / speed);
    EXPECT_TRUE(dealRequests(table).front().message.data.isEmpty());
    EXPECT_FALSE(table.agent(3).dealRequestPending());

    table.send(V::MSG_SHOW_DEAL_BUTTON, {table.id(3)});
    table.scheduler.advanceBy(10000);
    EXPECT_EQ(dealRequests(table).size(), 2u) << "a later deal asks again";
}

INSTANTIATE_TEST_SUITE_P(Speeds, ComputerPlayerBiddingAtSpeed, ::testing::Values(1.0, 4.0));

TEST(ComputerPlayerBidding, TroelIsPlayedOnWithCountZero)
{
    AgentTable table(ViewConstants::difficulty_EASY);
    table.deal(AgentTable::roundRobin());
    table.ask(ASKED, V::MODE_Troel, QStringLiteral("0"), "3", "3");
    table.scheduler.advanceBy(1000);
    ASSERT_EQ(answersOf(table, ASKED).size(), 1u);
    EXPECT_EQ(answersOf(table, ASKED).front().var(1).text(), V::MODE_Troel);
    EXPECT_EQ(answersOf(table, ASKED).front().var(2).text(), QStringLiteral("0"));
    EXPECT_EQ(answersOf(table, ASKED).front().var(4).text(), QStringLiteral("3"));
}

TEST(ComputerPlayerBidding, TheTablesCountOfSeatsGoingAlongIsReadWhenAsked)
{
    // Without a trump shown seat 2's hand has five cards of 10 and up: enough to go along.
    for (const int going : {0, 2}) {
        AgentTable table;
        table.deal(AgentTable::roundRobin());
        table.iAantalErvoorgaanGeboden = going;
        table.ask(ASKED, V::TRUE, QStringLiteral("0"));
        // Reset before the timer fires, so a count of 2 leads to a refusal only if the agent read
        // it when asked; read at 1000 it would be 0 and the answer V::TRUE.
        table.iAantalErvoorgaanGeboden = 0;
        table.scheduler.advanceBy(1000);
        ASSERT_EQ(answersOf(table, ASKED).size(), 1u);
        EXPECT_EQ(answersOf(table, ASKED).front().var(1).text(), going < 2 ? V::TRUE : V::FALSE);
        EXPECT_EQ(answersOf(table, ASKED).front().var(2).text(), QStringLiteral("0"));
    }
}

TEST(ComputerPlayerBidding, AnswerForADealThatWasGatheredOrDealtAgainIsDropped)
{
    for (const QString& ending : {V::MSG_KAARTEN_TERUG_BIJEEN, V::MSG_KAARTEN_VERDEELD}) {
        AgentTable table;
        table.deal(AgentTable::roundRobin());
        table.ask(ASKED, QString());
        // Half of the 1000 delay at speed 1, so the answer is still waiting when the deal ends.
        table.scheduler.advanceBy(500);
        table.send(ending);
        table.scheduler.advanceBy(10000);
        EXPECT_TRUE(answersOf(table, ASKED).empty()) << ending.toStdString();

        table.deal(AgentTable::roundRobin());
        table.ask(ASKED, QString());
        table.scheduler.advanceBy(1000);
        EXPECT_EQ(answersOf(table, ASKED).size(), 1u) << "the question of the new deal is answered";
    }
}
