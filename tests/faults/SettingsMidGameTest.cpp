// A table that plays on the real settings file while the file or its folder is damaged, at
// start or in the middle of a game: the game goes on, the settings the user changes take
// effect and are saved where saving is possible, and a damaged file is moved aside untouched.
#include "base/ViewConstants.h"
#include "platform/IniKeyValueStore.h"
#include "settings/SaveSettings.h"
#include "table/HumanActions.h"
#include "table/TableContext.h"
#include "table/TableMain.h"
#include "ui/TabTools.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvel {
namespace {

using Bid = HumanActions::Bid;
using testfiles::Damage;
using testfiles::readBytes;
using testfiles::writeBytes;

const QString FILE_NAME = SaveSettings::SAVE_NAME + QStringLiteral(".ini");
constexpr double A_FEW_SECONDS_MS = 20 * 1000;
constexpr double LONGEST_GAME_MS = 30 * 60 * 1000;
constexpr int MAX_STEPS = 200000;

// One run of the game over a settings folder: the real INI store, the real start-up.
class GameRun {
public:
    explicit GameRun(const QString& folder) : store_(folder)
    {
        TableOptions options;
        options.seed = 11;
        options.store = &store_;
        options.windowWidth = 1080;
        options.windowHeight = 1920;
        context_ = std::make_unique<TableContext>(options);
        human_ = std::make_unique<HumanActions>(*context_);
    }

    bool start()
    {
        return human_->startTable(QStringLiteral("Mieke"), ViewConstants::difficulty_NORMAL, false);
    }

    // The human does what the screen asks: deals, passes when it may, confirms and plays.
    bool act()
    {
        if (human_->pressDeal(3))
            return true;
        if (human_->biddingPopupShown()) {
            for (Bid bid : {Bid::Nee, Bid::Troel, Bid::Ja}) {
                human_->answer(bid);
                if (!human_->biddingPopupShown())
                    return true;
            }
            return false;
        }
        if (human_->confirmCard())
            return true;
        if (human_->myTurn())
            if (C_card* card = human_->kiesKaart())
                return human_->dragCardToTable(card);
        return false;
    }

    // Plays until the condition holds; false when it does not within the virtual time.
    bool playUntil(const std::function<bool()>& done, double maxMs)
    {
        platform::Scheduler& clock = context_->scheduler();
        const double end = clock.now() + maxMs;
        for (int step = 0; step < MAX_STEPS; ++step) {
            while (act()) {
            }
            if (done())
                return true;
            if (!clock.fireNext(end))
                return done();
        }
        return false;
    }
    // Plays on for a while of virtual time, whatever happens in it.
    void playFor(double ms)
    {
        const double end = context_->scheduler().now() + ms;
        playUntil([&] { return context_->scheduler().now() >= end; }, ms);
    }
    bool playOneMoreGame()
    {
        const std::size_t rows = table().score().size();
        return playUntil([&] { return table().score().size() > rows; }, LONGEST_GAME_MS);
    }

    TableMain& table() { return context_->table(); }
    SaveSettings& settings() { return context_->settings(); }
    TabTools* tools() { return table().toolsTab(); }
    platform::IniKeyValueStore& store() { return store_; }

private:
    platform::IniKeyValueStore store_;
    std::unique_ptr<TableContext> context_;
    std::unique_ptr<HumanActions> human_;
};

class SettingsMidGame : public testfiles::ScratchFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ScratchFolderTest::SetUp());
        folder = dir.filePath(QStringLiteral("appdata"));
        filePath = QDir(folder).filePath(FILE_NAME);
    }
    // The user moves the speed slider and flips the confirmation switch on the tools tab.
    static void changeSettings(GameRun& run, double snelheid, bool bevestiging)
    {
        // The tabs are built a moment after the game screen first shows.
        ASSERT_NE(run.tools(), nullptr);
        run.tools()->setSnelheid(snelheid);
        run.tools()->setBevestiging(bevestiging);
        EXPECT_DOUBLE_EQ(run.settings().snelheid(), snelheid);
        EXPECT_EQ(run.settings().bevestiging(), bevestiging);
    }
    // What the next start of the game reads.
    void expectNextStartReads(double snelheid, bool bevestiging)
    {
        GameRun next(folder);
        EXPECT_TRUE(next.store().movedAsidePath().isEmpty());
        EXPECT_DOUBLE_EQ(next.settings().snelheid(), snelheid);
        EXPECT_EQ(next.settings().bevestiging(), bevestiging);
        EXPECT_EQ(next.settings().playerName(), QStringLiteral("Mieke"));
        EXPECT_TRUE(next.settings().googleAnalyticsQuestionAsked());
    }

    QString folder;
    QString filePath;
};

class DamagedWhilePlaying : public SettingsMidGame, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedWhilePlaying, TheGamePlaysOnAndTheNextSaveMovesTheFileAsideAndKeepsEverySetting)
{
    GameRun run(folder);
    ASSERT_TRUE(run.start());
    run.playFor(A_FEW_SECONDS_MS);
    writeBytes(filePath, GetParam().bytes);

    changeSettings(run, 3, false);
    ASSERT_TRUE(run.playOneMoreGame());
    EXPECT_EQ(readBytes(run.store().movedAsidePath()), GetParam().bytes);
    changeSettings(run, 2, true);
    ASSERT_TRUE(run.playOneMoreGame());
    expectNextStartReads(2, true);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedWhilePlaying,
                         ::testing::Values(Damage{"truncated", QByteArray("[mySave]\nsnelheid=1\n[mySa")},
                                           Damage{"garbage",
                                                  QByteArray("\x01\x02\xff\xfe\x00 not settings", 18)},
                                           Damage{"not_UTF8", QByteArray("[mySave]\nplayerName=\xc3\x28\n")}),
                         testfiles::damageName);

TEST_F(SettingsMidGame, AFolderDeletedWhilePlayingIsMadeAgainAtTheNextChange)
{
    GameRun run(folder);
    ASSERT_TRUE(run.start());
    run.playFor(A_FEW_SECONDS_MS);
    ASSERT_TRUE(QDir(folder).removeRecursively());

    changeSettings(run, 4, false);
    ASSERT_TRUE(run.playOneMoreGame());
    expectNextStartReads(4, false);
}

TEST_F(SettingsMidGame, AFolderReplacedByAFileWhilePlayingKeepsTheChangesForTheRunAndLeavesTheFileAlone)
{
    GameRun run(folder);
    ASSERT_TRUE(run.start());
    run.playFor(A_FEW_SECONDS_MS);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    writeBytes(folder, "someone else's file");

    changeSettings(run, 3, false);
    ASSERT_TRUE(run.playOneMoreGame());
    changeSettings(run, 1.5, true);
    ASSERT_TRUE(run.playOneMoreGame());
    EXPECT_EQ(readBytes(folder), QByteArray("someone else's file"));

    // Once the folder can be made again, the next change saves everything the run holds.
    ASSERT_TRUE(QFile::remove(folder));
    changeSettings(run, 2.5, true);
    expectNextStartReads(2.5, true);
}

TEST_F(SettingsMidGame, ADamagedFileAtStartIsMovedAsideAndTheGameStartsAndPlays)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(filePath, QByteArray("\x7f"
                                    "ELF\x02\x01\x00",
                                    7));
    GameRun run(folder);
    EXPECT_EQ(readBytes(run.store().movedAsidePath()), QByteArray("\x7f"
                                                                  "ELF\x02\x01\x00",
                                                                  7));
    ASSERT_TRUE(run.start());
    run.playFor(A_FEW_SECONDS_MS);
    changeSettings(run, 4, true);
    ASSERT_TRUE(run.playOneMoreGame());
    expectNextStartReads(4, true);
}

TEST_F(SettingsMidGame, WithAFolderThatCannotBeMadeTheGameStartsAndPlaysOnWhatItHolds)
{
    writeBytes(dir.filePath(QStringLiteral("plain")), "x");
    folder = dir.filePath(QStringLiteral("plain/appdata"));
    GameRun run(folder);
    ASSERT_TRUE(run.start());
    run.playFor(A_FEW_SECONDS_MS);
    changeSettings(run, 4, false);
    ASSERT_TRUE(run.playOneMoreGame());
    EXPECT_EQ(run.settings().playerName(), QStringLiteral("Mieke"));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("plain"))), QByteArray("x"));
}

} // namespace
} // namespace tarvel
