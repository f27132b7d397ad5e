// The real settings over the real INI store when the file or its folder is damaged, at start or
// while the user keeps changing settings: the game goes on with what it holds, keeps what can be
// kept on disk, and moves a damaged file aside instead of writing over it.
#include "settings/SaveSettings.h"

#include "base/ViewConstants.h"
#include "platform/IniKeyValueStore.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tarvel {
namespace {

using testfiles::Damage;
using testfiles::readBytes;
using testfiles::writeBytes;

// What the user changes during a run, and what a later run must read back.
struct Changes {
    // Each value differs from its default (speed 3 against 1, confirmation false against true), so
    // settings that fell back to the defaults cannot pass for kept ones.
    QString name = QStringLiteral("Mieke");
    double snelheid = 3;
    bool bevestiging = false;
    bool track = true;

    // Goes through the setters one by one, so the store is written several times and damage can be
    // met at the first of them.
    void apply(SaveSettings& s) const
    {
        s.setPlayerName(name);
        s.setSnelheid(snelheid);
        s.setBevestiging(bevestiging);
        s.setTrack(track);
        s.setGoogleAnalyticsQuestionAsked(true);
    }
    void expectIn(SaveSettings& s) const
    {
        EXPECT_EQ(s.playerName(), name);
        EXPECT_DOUBLE_EQ(s.snelheid(), snelheid);
        EXPECT_EQ(s.bevestiging(), bevestiging);
        EXPECT_EQ(s.track(), track);
        EXPECT_TRUE(s.googleAnalyticsQuestionAsked());
    }
};

class SettingsFaults : public testfiles::ScratchFolderTest {
protected:
    void SetUp() override
    {
        // The scratch folder comes from the base class; if that fails, the paths below would mean
        // nothing.
        ASSERT_NO_FATAL_FAILURE(ScratchFolderTest::SetUp());
        // Only the path is set. A test that wants a file there before the start makes the folder
        // itself.
        folder = dir.filePath(QStringLiteral("appdata"));
        // Worked out once from the folder, so a test that later changes `folder` leaves this path
        // at the old place.
        filePath = QDir(folder).filePath(SaveSettings::SAVE_NAME + QStringLiteral(".ini"));
    }
    SaveSettings& start()
    {
        // The settings work over the store, so they must be gone before emplace destroys the old
        // one.
        settings.reset();
        store.emplace(folder);
        settings.emplace(*store, vc);
        return *settings;
    }
    // A fresh run over the same folder, as the next start of the game would see it.
    void expectNextRunReads(const Changes& changes)
    {
        // Has its own view constants and store, so what it reads can come only from the disk and
        // the running game is not disturbed.
        ViewConstants nextVc;
        platform::IniKeyValueStore nextStore(folder);
        SaveSettings next(nextStore, nextVc);
        // A file moved aside here would mean that the previous run left a damaged one behind.
        EXPECT_TRUE(nextStore.movedAsidePath().isEmpty());
        changes.expectIn(next);
    }

    QString folder;
    QString filePath;
    ViewConstants vc;
    std::optional<platform::IniKeyValueStore> store;
    std::optional<SaveSettings> settings;
};

// The binary case gives its length of 10 because it contains zero bytes, and its literal is split
// so that the E is not read as part of the hex escape. The last case has the form of a good INI
// file, but 0xC3 must be followed by a continuation byte and 0x28 is none.
const Damage DAMAGES[] = {
    {"truncated in the group name", QByteArray("[mySave]\nplayerName=Jan\n[mySa")},
    {"garbage text", QByteArray("\xef\xbb\xbf=== not = settings ===\n[[[\n")},
    {"binary bytes", QByteArray("\x7f"
                                "ELF\x02\x01\x00\x00\xff\xfe",
                                10)},
    {"bytes that are not UTF-8", QByteArray("[mySave]\nplayerName=\xc3\x28\nsnelheid=2\n")},
};

class DamagedFile : public SettingsFaults, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, AtStartIsMovedAsideAndTheGameStartsWithTheDefaults)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(filePath, GetParam().bytes);

    SaveSettings& s = start();
    // The user's damaged file must survive byte for byte under its new name.
    EXPECT_EQ(readBytes(store->movedAsidePath()), GetParam().bytes);
    EXPECT_EQ(s.playerName(), SaveSettings::DEFAULT_PLAYER_NAME);
    EXPECT_DOUBLE_EQ(s.snelheid(), SaveSettings::DEFAULT_SNELHEID);
    EXPECT_TRUE(s.bevestiging());
    const Changes changes;
    changes.apply(s);
    changes.expectIn(s);
    // After the move a good file has to stand in the old place, holding the new values.
    expectNextRunReads(changes);
}

TEST_P(DamagedFile, WhileChangingSettingsIsMovedAsideAndEverySettingIsKept)
{
    Changes changes;
    SaveSettings& s = start();
    changes.apply(s);
    // Damages the file behind the back of the running store, which has already read and written
    // it.
    writeBytes(filePath, GetParam().bytes);

    changes.snelheid = 4;
    // Only the speed is set after the damage; the other settings have to come from memory into the
    // new file.
    s.setSnelheid(changes.snelheid);
    changes.expectIn(s);
    EXPECT_EQ(readBytes(store->movedAsidePath()), GetParam().bytes);
    expectNextRunReads(changes);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::ValuesIn(DAMAGES), testfiles::damageName);

TEST_F(SettingsFaults, AFileCutOffInsideAValueKeepsTheSettingsBeforeTheCut)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    // The cut falls inside the last value, so what is left is still a well-formed file: nothing is
    // moved aside and the name reads as the shorter "Mie".
    writeBytes(filePath, "[mySave]\ngoogleAnalyticsQuestionAsked=true\nsnelheid=2.5\nplayerName=Mie");
    SaveSettings& s = start();
    EXPECT_TRUE(store->movedAsidePath().isEmpty());
    EXPECT_DOUBLE_EQ(s.snelheid(), 2.5);
    EXPECT_EQ(s.playerName(), QStringLiteral("Mie"));
    // The file counts as an earlier run, so the absent scale gets no default and reads as NaN.
    EXPECT_TRUE(std::isnan(s.scale()));
}

TEST_F(SettingsFaults, WithTheFolderBelowAPlainFileTheGameRunsOnWhatItHoldsInMemory)
{
    writeBytes(dir.filePath(QStringLiteral("plain")), "x");
    // Changed before start(), which builds the store from this path.
    folder = dir.filePath(QStringLiteral("plain/appdata"));
    SaveSettings& s = start();
    EXPECT_FALSE(s.saveWrapper().isOpen());
    EXPECT_EQ(s.playerName(), SaveSettings::DEFAULT_PLAYER_NAME);
    const Changes changes;
    changes.apply(s);
    changes.expectIn(s);
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("plain"))), QByteArray("x"));
}

TEST_F(SettingsFaults, AFolderReplacedByAFileWhilePlayingKeepsTheChangesForTheRunAndTouchesNothing)
{
    Changes changes;
    SaveSettings& s = start();
    changes.apply(s);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file now has the folder's name, so the folder cannot be made again without
    // destroying that file.
    writeBytes(folder, "someone else's file");

    changes.name = QStringLiteral("Jef");
    changes.bevestiging = true;
    changes.apply(s);
    changes.expectIn(s);
    EXPECT_EQ(readBytes(folder), QByteArray("someone else's file"));
}

TEST_F(SettingsFaults, AFolderDeletedWhilePlayingIsMadeAgainWithEverySetting)
{
    Changes changes;
    SaveSettings& s = start();
    changes.apply(s);
    ASSERT_TRUE(QDir(folder).removeRecursively());

    changes.name = QStringLiteral("Jef");
    // One setter is enough: the whole record is written, so the four other settings return to the
    // disk too.
    s.setPlayerName(changes.name);
    expectNextRunReads(changes);
}

TEST_F(SettingsFaults, AReadOnlyFileStillStartsAndTheNextRunAgreesWithWhatWasSaved)
{
    Changes changes;
    start();
    changes.apply(*settings);
    ASSERT_TRUE(QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    // Starts again over the file that can now only be read; what the first run saved must still
    // come out.
    SaveSettings& s = start();
    changes.expectIn(s);
    s.setPlayerName(QStringLiteral("Jos"));
    EXPECT_EQ(s.playerName(), QStringLiteral("Jos"));
    ViewConstants nextVc;
    platform::IniKeyValueStore nextStore(folder);
    const SaveSettings next(nextStore, nextVc);
    // Root writes through a read-only mode; anyone else keeps the older name.
    EXPECT_TRUE(next.playerName() == QStringLiteral("Jos") || next.playerName() == changes.name);
}

} // namespace
} // namespace tarvel
