/*
 * Plays four full games at one table for each difficulty and seed, and checks every finished game
 * from its record. FlowDriver runs the clock until a new score row is booked, after which the
 * tricks are checked against the rules and the row against the one before it. The previous row is
 * carried along in before, so the games have to be checked in the order they are played. The clock
 * then runs on to the next deal request, which is where the following playGame picks up.
 */
#include "FlowDriver.h"

#include "rules/TrickRules.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
constexpr int GAMES = 4;

struct DifficultyCase {
    QString difficulty;
    std::uint64_t seed;
};

// What every finished game must show, checked from the tricks as they lie in the record.
void expectGameByTheRules(const Game& game)
{
    // Stays null during the first trick, which has no earlier winner to compare its leader with.
    const Round* previous = nullptr;
    for (const auto& round : game.rounds) {
        ASSERT_EQ(round->cards.size(), 4u);
        if (previous != nullptr) {
            // The index counts within the trick in the order the cards were laid, so the winning
            // seat is found through the card's owner.
            const C_card* winner = previous->cards[static_cast<std::size_t>(
                rules::winningCardIndexOf(previous->cards, game.troef()))];
            EXPECT_EQ(round->cards.front()->owner, winner->owner) << "the winner leads the next trick";
        }
        // The modulo wraps the table round: after seat 3 the next card must come from (3 + 1) % 4
        // = seat 0.
        for (std::size_t i = 1; i < round->cards.size(); ++i)
            EXPECT_EQ(round->cards[i]->owner->i, (round->cards[i - 1]->owner->i + 1) % 4)
                << "seats play in turn";
        previous = round.get();
    }
    // Each trick must lie with one of the two teams. The total is compared with the rounds
    // recorded, not with a fixed 13.
    EXPECT_EQ(game.teams[0].slagen.size() + game.teams[1].slagen.size(), game.rounds.size());
}
} // namespace

class DifficultyFlow : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyFlow, GamesFollowTheRulesAndEachGameSumsToZero)
{
    FixtureOptions o;
    o.difficulty = GetParam().difficulty == V::difficulty_HARD ? V::difficulty_NORMAL : GetParam().difficulty;
    o.seed = GetParam().seed;
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Ja}, {Bid::Ja}, {Bid::Nee}, {Bid::Ja}, {Bid::Ja}, {Bid::Nee}, {Bid::Ja}}});
    t.start();
    // The settings offer no "HARD"; a table told to play it plays as "NORMAL".
    t.vc().difficulty = GetParam().difficulty;
    std::array<int, 4> before{};
    for (int g = 0; g < GAMES; ++g) {
        SCOPED_TRACE(g);
        ASSERT_TRUE(d.playGame());
        const Game& game = *t.game();
        expectGameByTheRules(game);
        const QString firstPlayer = game.rounds.front()->cards.front()->owner->clientID();
        const PointsObject& row = t.main().score().back();
        const std::array<int, 4> after{row.speler1, row.speler2, row.speler3, row.speler4};
        int sum = 0;
        // Rows hold running totals, so one game is the difference between two rows. From 3, -1,
        // -1, -1 to 2, 0, 0, -2 the changes are -1, 1, 1 and -1, which sum to 0.
        for (std::size_t s = 0; s < 4; ++s)
            sum += after[s] - before[s];
        EXPECT_EQ(sum, 0);
        before = after;
        // 4000 / snelheid ms later the seat that led the first trick is asked to deal.
        const double ended = t.clock().now();
        // Counted before the clock moves, so the wait below ends on a new request and not on an
        // earlier one.
        const int requests = t.count(V::MSG_SHOW_DEAL_BUTTON);
        ASSERT_TRUE(t.runUntil([&] { return t.count(V::MSG_SHOW_DEAL_BUTTON) > requests; }));
        EXPECT_DOUBLE_EQ(t.clock().now() - ended, TableMain::NIEUW_SPELLEKE_MS / 4);
        EXPECT_EQ(t.sent(V::MSG_SHOW_DEAL_BUTTON).back().data.var(1).text(), firstPlayer);
    }
    EXPECT_EQ(t.main().scoreBord()->scoreList().size(), GAMES + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, DifficultyFlow,
    ::testing::Values(DifficultyCase{V::difficulty_EASY, 11}, DifficultyCase{V::difficulty_EASY, 12},
                      DifficultyCase{V::difficulty_NORMAL, 21}, DifficultyCase{V::difficulty_NORMAL, 22},
                      DifficultyCase{V::difficulty_HARD, 31}),
    [](const auto& info) {
        // The seed keeps the names apart where two cases share a difficulty, as GoogleTest wants
        // unique names.
        return info.param.difficulty.toStdString() + "_" + std::to_string(info.param.seed);
    });
