// The settings file or its folder damaged while the game runs: every later save keeps what the
// game holds in memory, and never writes over a file it cannot read.
#include "platform/IniKeyValueStore.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using platform::IniKeyValueStore;
using testfiles::Damage;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// Damages the settings file or its folder behind the back of an open store, changes one value and
// flushes. The fixture first saves a known record, so the file and the memory agree before each
// test does its harm. What reached the disk is then read through a second store, since the open
// one would answer from memory. Files that cannot be read must be moved aside with their bytes
// intact, never overwritten.
const QString STORE = QStringLiteral("be.kwadrol.tarvel");
const QString RECORD = QStringLiteral("mySave");

QString storedName(const QString& folder)
{
    IniKeyValueStore reopened(folder);
    if (!reopened.open(STORE))
        return QStringLiteral("<not opened>");
    // A missing name gives an empty text, which stays distinct from the marker for a store that
    // would not open.
    return reopened.record(RECORD).value_or(QVariantMap()).value("playerName").toString();
}

class StoreDamagedWhileOpen : public testfiles::ScratchFolderTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function; this wrapper makes it end
        // this one too.
        ASSERT_NO_FATAL_FAILURE(ScratchFolderTest::SetUp());
        folder = dir.filePath(QStringLiteral("settings"));
        ASSERT_TRUE(store.open(STORE));
        // No test changes the difficulty, so finding it again shows that the whole record was
        // written and not just the new name.
        store.putRecord(RECORD,
                        {{"playerName", QStringLiteral("Mieke")}, {"difficulty", QStringLiteral("EASY")}});
        ASSERT_TRUE(store.flush());
    }
    void saveName(const QString& name)
    {
        // Changes the name in the record as held in memory and puts the whole record back. The
        // file is left alone until the test calls flush.
        QVariantMap record = store.record(RECORD).value_or(QVariantMap());
        record.insert("playerName", name);
        store.putRecord(RECORD, record);
    }

    QString folder;
    // Made before SetUp runs, when folder is still empty, so the path is spelled out again. Both
    // must name the same place.
    IniKeyValueStore store{dir.filePath(QStringLiteral("settings"))};
};

class FileDamagedWhileOpen : public StoreDamagedWhileOpen, public ::testing::WithParamInterface<Damage> {};

TEST_P(FileDamagedWhileOpen, TheNextSaveMovesItAsideUntouchedAndWritesEverythingInMemory)
{
    writeBytes(store.filePath(), GetParam().bytes);
    saveName(QStringLiteral("Jan"));

    ASSERT_TRUE(store.flush());
    const QString aside = store.movedAsidePath();
    ASSERT_FALSE(aside.isEmpty());
    EXPECT_EQ(readBytes(aside), GetParam().bytes);
    IniKeyValueStore reopened(folder);
    ASSERT_TRUE(reopened.open(STORE));
    // Nothing is moved aside on reopening, so the file just written is itself readable.
    EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
    const QVariantMap record = reopened.record(RECORD).value_or(QVariantMap());
    EXPECT_EQ(record.value("playerName").toString(), QStringLiteral("Jan"));
    EXPECT_EQ(record.value("difficulty").toString(), QStringLiteral("EASY"));
}

// The binary case gives its length, 12, because it holds zero bytes: without it the array would
// end at the first one, after four bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, FileDamagedWhileOpen,
    ::testing::Values(Damage{"truncated in the group name", QByteArray("[mySa")},
                      Damage{"garbage text", QByteArray("this is not\na settings file\n")},
                      Damage{"binary bytes", QByteArray("\x01\x02\xff\xfe\x00\x10[zz\x80=\x00", 12)},
                      Damage{"bytes that are not UTF-8", QByteArray("[mySave]\nplayerName=\xff\xfe\xc3\n")}),
    testfiles::damageName);

TEST_F(StoreDamagedWhileOpen, AnEmptiedFileIsSimplyWrittenAgain)
{
    writeBytes(store.filePath(), QByteArray());
    saveName(QStringLiteral("Jan"));
    ASSERT_TRUE(store.flush());
    // An empty file holds no bytes worth keeping, so it is not treated as damage.
    EXPECT_TRUE(store.movedAsidePath().isEmpty());
    EXPECT_EQ(storedName(folder), QStringLiteral("Jan"));
}

TEST_F(StoreDamagedWhileOpen, ADeletedFileIsWrittenAgain)
{
    ASSERT_TRUE(QFile::remove(store.filePath()));
    saveName(QStringLiteral("Jan"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(storedName(folder), QStringLiteral("Jan"));
}

TEST_F(StoreDamagedWhileOpen, ADeletedFolderIsMadeAgain)
{
    ASSERT_TRUE(QDir(folder).removeRecursively());
    saveName(QStringLiteral("Jan"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(storedName(folder), QStringLiteral("Jan"));
}

TEST_F(StoreDamagedWhileOpen, AFileTurnedIntoAFolderIsMovedAsideAndWrittenAgain)
{
    ASSERT_TRUE(QFile::remove(store.filePath()));
    // The inner folder serves as a marker: finding it at the new place shows that the folder was
    // moved with its contents.
    ASSERT_TRUE(QDir().mkpath(QDir(store.filePath()).filePath(QStringLiteral("inside"))));
    saveName(QStringLiteral("Jan"));
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(QFileInfo(QDir(store.movedAsidePath()).filePath(QStringLiteral("inside"))).isDir());
    EXPECT_EQ(storedName(folder), QStringLiteral("Jan"));
}

TEST_F(StoreDamagedWhileOpen, AFolderTurnedIntoAFileKeepsTheValuesInMemoryAndSavesThemWhenItIsBack)
{
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // A plain file where the folder should be leaves no place to write, and the store must not
    // remove it to make room.
    writeBytes(folder, "not a folder");
    saveName(QStringLiteral("Jan"));

    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readBytes(folder), QByteArray("not a folder"));
    EXPECT_EQ(store.record(RECORD).value_or(QVariantMap()).value("playerName").toString(),
              QStringLiteral("Jan"));

    ASSERT_TRUE(QFile::remove(folder));
    // No value is put again before this flush, so the failed one must have left the change waiting
    // to be written.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(storedName(folder), QStringLiteral("Jan"));
}

TEST_F(StoreDamagedWhileOpen, AReadOnlyFileEitherTakesTheSaveOrKeepsItsOldValues)
{
    ASSERT_TRUE(QFile::setPermissions(store.filePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    saveName(QStringLiteral("Jan"));
    const bool flushed = store.flush();
    // Whether the write got through depends on who runs the test; the disk must agree with flush.
    EXPECT_EQ(storedName(folder), flushed ? QStringLiteral("Jan") : QStringLiteral("Mieke"));
    // A file that may not be written can still be read, so it does not count as damaged.
    EXPECT_TRUE(store.movedAsidePath().isEmpty());
}

TEST_F(StoreDamagedWhileOpen, DamageTwiceInOneRunKeepsBothDamagedFiles)
{
    writeBytes(store.filePath(), "[first");
    saveName(QStringLiteral("Jan"));
    ASSERT_TRUE(store.flush());
    // The store tells only the latest path, so the first is noted before the second damage.
    const QString firstAside = store.movedAsidePath();
    writeBytes(store.filePath(), "[second");
    saveName(QStringLiteral("Jef"));
    ASSERT_TRUE(store.flush());

    EXPECT_NE(store.movedAsidePath(), firstAside);
    EXPECT_EQ(readBytes(firstAside), QByteArray("[first"));
    EXPECT_EQ(readBytes(store.movedAsidePath()), QByteArray("[second"));
    EXPECT_EQ(storedName(folder), QStringLiteral("Jef"));
}

} // namespace
