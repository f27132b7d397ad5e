// Whole parties through tarvel-sim's driver: the signature of a fixed run, the same bytes from
// the same seed on any number of threads, every contract coming up, the bot seeing the human's
// turn exactly when it comes, and the checks that stop a party that stalls or whose points do
// not add up to zero.
#include "PartyDriver.h"
#include "SimRunner.h"
#include "transcript/TranscriptHash.h"
#include "base/ViewConstants.h"
#include "cards/C_card.h"
#include "records/Game.h"
#include "records/Party.h"
#include "records/Player.h"
#include "table/HumanActions.h"
#include "table/TableMain.h"
#include "ui/PopUpManager.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tarvel::sim {
namespace {

SimOptions fixedRun()
{
    SimOptions options;
    options.games = 20;
    options.seed = 1;
    options.difficulty = QStringLiteral("NORMAL");
    options.speed = 4;
    return options;
}

// The signature of `tarvel-sim --games 20 --seed 1 --difficulty NORMAL --speed 4`. It changes
// whenever the game behaves differently in any way: a message, a log line, a time, a score.
// When that change is meant, put the new value here and say in the commit message why the
// game now plays differently.
constexpr std::uint64_t PINNED_HASH = 0xf6a914845afb8ad7ULL;

TEST(SimParty, FixedRunKeepsItsSignature)
{
    const SimSummary summary = runSimulation(fixedRun(), playParty);
    ASSERT_TRUE(summary.ok()) << summary.failures.front().failure.toStdString();
    EXPECT_EQ(summary.games, 20u);
    EXPECT_EQ(hashHex(summary.hash), hashHex(PINNED_HASH));
}

QByteArray transcriptOf(const PartyPlan& plan, const SimOptions& options, PartyResult* result = nullptr)
{
    QByteArray bytes;
    PartyResult r = playParty(plan, options, [&bytes](const QByteArray& line) { bytes += line; });
    if (result != nullptr)
        *result = r;
    return bytes;
}

TEST(SimParty, SameSeedGivesTheSameTranscriptAndItsHashIsOverItsBytes)
{
    const SimOptions options = fixedRun();
    PartyResult first;
    const QByteArray a = transcriptOf({0, 7, 6}, options, &first);
    const QByteArray b = transcriptOf({0, 7, 6}, options);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.hash, TranscriptHash::of(a.constData(), static_cast<std::size_t>(a.size())));
    EXPECT_TRUE(a.startsWith("{\"type\":\"start\",\"t\":0,\"seed\":7,\"difficulty\":\"NORMAL\",\"speed\":4,"
                             "\"names\":[\"Speler\",\"Jan-01\",\"Jef-02\",\"Jos-03\"]"));
    EXPECT_EQ(a.count("{\"type\":\"score\""), 6);
    EXPECT_NE(a, transcriptOf({0, 8, 6}, options));
}

// The transcript files split at their start lines, one block per party.
QList<QByteArray> partiesIn(const QString& path)
{
    QList<QByteArray> parties;
    for (const QByteArray& line : testfiles::readBytes(path).split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith("{\"type\":\"start\""))
            parties.append(QByteArray());
        parties.back() += line + '\n';
    }
    return parties;
}

TEST(SimParty, OneAndTwoThreadsPlayTheSamePartiesByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SimOptions options = fixedRun();
    options.partyGames = 5;
    options.transcript = dir.filePath(QStringLiteral("one.jsonl"));
    const SimSummary one = runSimulation(options, playParty);
    options.threads = 2;
    options.transcript = dir.filePath(QStringLiteral("two.jsonl"));
    const SimSummary two = runSimulation(options, playParty);
    ASSERT_TRUE(one.ok());
    ASSERT_TRUE(two.ok());
    EXPECT_EQ(one.hash, two.hash);
    EXPECT_EQ(one.games, two.games);

    const QList<QByteArray> all = partiesIn(dir.filePath(QStringLiteral("one.jsonl")));
    const QList<QByteArray> even = partiesIn(dir.filePath(QStringLiteral("two.jsonl.0")));
    const QList<QByteArray> odd = partiesIn(dir.filePath(QStringLiteral("two.jsonl.1")));
    ASSERT_EQ(all.size(), 4);
    ASSERT_EQ(even.size(), 2);
    ASSERT_EQ(odd.size(), 2);
    EXPECT_EQ(all[0], even[0]);
    EXPECT_EQ(all[1], odd[0]);
    EXPECT_EQ(all[2], even[1]);
    EXPECT_EQ(all[3], odd[1]);
}

TEST(SimParty, TheHumanBringsEveryContractToTheTable)
{
    SimOptions options = fixedRun();
    std::set<QString> modes;
    PartyHooks hooks;
    hooks.onMessage = [&modes](PartyDriver&, const RoomMessage& message) {
        if (message.type == ViewConstants::MSG_NEW_GAME)
            modes.insert(message.data.var(1).text());
    };
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        PartyDriver driver({0, seed, 100}, options, {}, hooks);
        const PartyResult result = driver.run();
        ASSERT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
        EXPECT_GT(driver.bot().counts().cardsDragged, 0u);
        EXPECT_EQ(driver.bot().counts().missedTouches, 0u);
    }
    for (const QString& mode :
         {ViewConstants::MODE_2vs2, ViewConstants::MODE_1vs3, ViewConstants::MODE_Troel,
          ViewConstants::MODE_MISERIE, ViewConstants::MODE_OPEN_MISERIE, ViewConstants::MODE_SOLO,
          ViewConstants::MODE_SOLOSLIM, ViewConstants::MODE_ABONDANCE_IN_TROEF,
          ViewConstants::MODE_ABONDANCE_TROEF_KIEZEN})
        EXPECT_EQ(modes.count(mode), 1u) << mode.toStdString();
}

// The plain question of the human's turn: no dialog on screen, open or waiting, the table
// says it is the human's turn, and the human has not played to this trick yet.
bool humansTurnAsked(PartyDriver& driver)
{
    TableMain& table = driver.table();
    const PopUpManager* manager = table.popupManager();
    if (manager == nullptr || manager->shownPopup() != nullptr || manager->popupOpen() != nullptr ||
        manager->waitingCount() > 0 || !HumanActions(driver.context()).myTurn())
        return false;
    const Round* trick = table.party()->currentGame()->currentRound();
    const Player* self = table.getSelf();
    return std::none_of(trick->cards.begin(), trick->cards.end(),
                        [self](const C_card* c) { return c->owner == self; });
}

// The bot asks its cheap questions first; after every step of whole parties it must still see
// the human's turn exactly when the plain question does.
TEST(SimParty, TheBotSeesTheHumansTurnExactlyWhenThePlainQuestionDoes)
{
    std::uint64_t turns = 0;
    std::uint64_t disagreements = 0;
    PartyHooks hooks;
    hooks.afterStep = [&](PartyDriver& driver) {
        const bool asked = humansTurnAsked(driver);
        const bool seen = driver.bot().whatToDo() == HumanBot::Task::PlayCard;
        turns += asked ? 1 : 0;
        disagreements += asked != seen ? 1 : 0;
    };
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        PartyDriver driver({0, seed, 20}, fixedRun(), {}, hooks);
        const PartyResult result = driver.run();
        ASSERT_TRUE(result.failure.isEmpty()) << result.failure.toStdString();
    }
    EXPECT_GT(turns, 0u);
    EXPECT_EQ(disagreements, 0u);
}

TEST(SimParty, ATableThatWaitsForeverIsAStall)
{
    PartyHooks hooks;
    // Whatever dialog opens is taken away at once, so the human never deals.
    hooks.afterStep = [](PartyDriver& driver) { driver.table().removePopup(); };
    PartyDriver driver({0, 3, 2}, fixedRun(), {}, hooks);
    const PartyResult result = driver.run();
    EXPECT_TRUE(result.failure.startsWith(QStringLiteral("stall"))) << result.failure.toStdString();
    EXPECT_EQ(result.games, 0u);
    EXPECT_GE(driver.scheduler().now(), PartyDriver::STALL_VIRTUAL_MS);
}

TEST(SimParty, PointsThatDoNotAddUpToZeroStopTheParty)
{
    PartyHooks hooks;
    bool tampered = false;
    hooks.onScore = [&tampered](PartyDriver& driver, const ScoreRow&) {
        if (!tampered)
            driver.table().getSelf()->points += 3;
        tampered = true;
    };
    PartyDriver driver({0, 5, 4}, fixedRun(), {}, hooks);
    const PartyResult result = driver.run();
    EXPECT_TRUE(result.failure.contains(QStringLiteral("add up to 3"))) << result.failure.toStdString();
    EXPECT_EQ(result.games, 2u);
}

} // namespace
} // namespace tarvel::sim
