// tarvel-arena on a few deals: every card and answer is one the table takes, every game's points
// add up to zero, both plays of a deal get the same cards, and the figures are the same on any
// number of threads.
#include "ArenaMatch.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tarvel::arena {
namespace {

MatchOptions fewDeals(int threads)
{
    MatchOptions o;
    o.deals = 3;
    o.seed = 7;
    o.a = QStringLiteral("HARD");
    o.b = QStringLiteral("NORMAL");
    o.threads = threads;
    return o;
}

TEST(Arena, PlaysEveryDealTwiceByTheRulesWithPointsThatAddUpToZero)
{
    const ArenaDeal deal = randomDeal(dealSeed(7, 0, -1), 0);
    int cards = 0;
    for (const auto& hand : deal.hands)
        cards += static_cast<int>(hand.size());
    EXPECT_EQ(cards, 52);
    for (int play = 0; play < 2; ++play) {
        const std::array<QString, SEATS> levels =
            play == 0 ? std::array<QString, SEATS>{"HARD", "NORMAL", "HARD", "NORMAL"}
                      : std::array<QString, SEATS>{"NORMAL", "HARD", "NORMAL", "HARD"};
        const DealOutcome game = playDeal(deal, levels, dealSeed(7, 0, play));
        EXPECT_EQ(game.faults, 0);
        EXPECT_EQ(std::accumulate(game.points.begin(), game.points.end(), 0), 0);
        // A deal all four pass is a game of no tricks and no points.
        EXPECT_EQ(game.tricks > 0, !game.mode.isEmpty());
    }
}

TEST(Arena, GivesTheSameFiguresOnAnyNumberOfThreads)
{
    const MatchResult one = runMatch(fewDeals(1));
    const MatchResult three = runMatch(fewDeals(3));
    EXPECT_EQ(one.faults, 0u);
    EXPECT_EQ(one.games + one.passedOut, 6u);
    EXPECT_EQ(one.diff, three.diff);
    EXPECT_EQ(one.levels[0].points, three.levels[0].points);
    EXPECT_EQ(one.levels[0].declared, three.levels[0].declared);
    EXPECT_EQ(one.levels[0].decisionMs.size(), three.levels[0].decisionMs.size());
    // The last line is the JSON the tool promises.
    const QByteArray text = report(one);
    const QByteArray last = text.trimmed().split('\n').last();
    EXPECT_TRUE(last.startsWith("{\"deals\":3,\"a\":\"HARD\",\"b\":\"NORMAL\",\"diff\":"))
        << last.constData();
    EXPECT_TRUE(last.contains("\"ciLow\":") && last.contains("\"p99Ms\":"));
}

} // namespace
} // namespace tarvel::arena
