// A short soak over every difficulty and speed, and proof that the checker sees what it is
// there to see: a card gone from a hand, a seat asked to deal out of turn.
#include "PartyDriver.h"
#include "SoakChecker.h"
#include "SoakRun.h"

#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "table/TableMain.h"

#include <gtest/gtest.h>

namespace tarvel::sim {
namespace {

TEST(Soak, EveryDifficultyAndSpeedKeepsEveryPromiseUnderChaos)
{
    SoakOptions options;
    options.games = 48;
    options.seed = 20;
    options.partyGames = 3;
    const SoakReport report = runSoak(options);
    EXPECT_TRUE(report.ok()) << report.text().toStdString();
    EXPECT_EQ(report.games, options.games);
    EXPECT_GT(report.checks.dealerChecks, options.games);
    EXPECT_GT(report.chaos.lastTrickViews + report.chaos.resizes + report.chaos.speedChanges, 0U);
    EXPECT_GT(report.chaos.inWindows, 0U);
}

// One checked party of a few games, with a hook that may break the table on purpose.
QString brokenParty(const std::function<void(PartyDriver&)>& breakIt)
{
    SoakChecker checker;
    PartyHooks hooks;
    hooks.onMessage = [&](PartyDriver& party, const RoomMessage& message) {
        checker.onMessage(party, message);
    };
    hooks.afterStep = [&](PartyDriver& party) {
        breakIt(party);
        checker.afterStep(party);
    };
    SimOptions options;
    options.speed = 4;
    PartyDriver driver(PartyPlan{0, 5, 3}, options, {}, hooks);
    return driver.run().failure;
}

TEST(Soak, ACardTakenFromAHandIsReportedLost)
{
    bool done = false;
    const QString failure = brokenParty([&](PartyDriver& party) {
        const Game* game = party.table().party() ? party.table().party()->currentGame() : nullptr;
        Player* seat = party.table().party() ? party.table().party()->players.at(2) : nullptr;
        if (!done && game != nullptr && !game->gameAfgesloten && seat != nullptr && !seat->cards.empty()) {
            seat->cards.pop_back();
            done = true;
        }
    });
    EXPECT_TRUE(failure.startsWith(QStringLiteral("cards lost: "))) << failure.toStdString();
}

TEST(Soak, ASeatAskedToDealOutOfTurnIsReported)
{
    std::size_t rows = 0;
    const QString failure = brokenParty([&](PartyDriver& party) {
        // Right after the first game is booked, the party's turn counter is moved on.
        if (rows == 0 && !party.table().score().empty()) {
            rows = party.table().score().size();
            party.table().party()->currentPlayerI = (party.table().party()->currentPlayerI + 1) % 4;
        }
    });
    EXPECT_TRUE(failure.contains(QStringLiteral("was asked to deal, but seat"))) << failure.toStdString();
}

TEST(SoakOptions, ReadTheCommandLineAndRefuseWhatTheyCannotRead)
{
    const SoakParse parsed = parseSoakOptions({"--games", "10", "--seed", "3", "--threads", "2", "--only",
                                               "easy:2.5", "--no-chaos", "--party-games", "4"});
    ASSERT_TRUE(parsed.options) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options->games, 10U);
    EXPECT_EQ(parsed.options->seed, 3U);
    EXPECT_EQ(parsed.options->threads, 2);
    EXPECT_EQ(parsed.options->partyGames, 4);
    EXPECT_FALSE(parsed.options->chaos);
    ASSERT_EQ(parsed.options->configs.size(), 1U);
    EXPECT_EQ(parsed.options->configs[0].difficulty, QStringLiteral("EASY"));
    EXPECT_EQ(parsed.options->configs[0].speed, 2.5);
    for (const QStringList& bad :
         {QStringList{}, QStringList{"--games", "x"}, QStringList{"--games", "1", "--only", "HARD:1"},
          QStringList{"--games", "1", "--only", "EASY:5"}, QStringList{"--games", "1", "--bogus"}})
        EXPECT_FALSE(parseSoakOptions(bad).options) << bad.join(' ').toStdString();
    EXPECT_EQ(allConfigs().size(), 8U);
}

} // namespace
} // namespace tarvel::sim
