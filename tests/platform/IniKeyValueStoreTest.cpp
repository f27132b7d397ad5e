/*
 * Drives an INI-backed key/value store against real files in a scratch folder and checks both its
 * answers and the bytes left on disk. The usual path is open, putRecord, flush, then a second
 * store object on the same folder, so that what is read back must come from the file and not from
 * the first object's memory. Files planted before open provide damage, foreign content or
 * restricted access. Unreadable content is moved aside and open still succeeds, while a folder
 * that cannot be made turns open and flush false.
 */
#include "platform/IniKeyValueStore.h"

#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::IniKeyValueStore;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

const QString STORE = QStringLiteral("be.kwadrol.tarvel");
const QString RECORD = QStringLiteral("mySave");

// Counts the warnings Qt prints while it is alive.
class WarningCounter {
public:
    // The count belongs to the class, so a new counter has to start it from zero; two counters
    // alive at once would disturb each other.
    WarningCounter()
    {
        count_ = 0;
        previous_ = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(previous_); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;
    int count() const { return count_; }

private:
    // Messages of other types are dropped, and nothing is passed on to the previous handler while
    // this one is installed.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString&)
    {
        if (type == QtWarningMsg)
            ++count_;
    }
    // Static because qInstallMessageHandler takes a plain function pointer, which cannot carry an
    // object.
    static inline int count_ = 0;
    QtMessageHandler previous_ = nullptr;
};

class IniKeyValueStoreTest : public testfiles::ScratchFolderTest {
protected:
    // Has to match the path the store derives from its folder and name, because tests plant and
    // inspect the file through it.
    QString storePath() const { return dir.filePath(STORE + QStringLiteral(".ini")); }
};

TEST_F(IniKeyValueStoreTest, TextFlagAndRealReadBackAsWrittenAfterReopening)
{
    {
        // The inner block destroys this store before the file is opened again.
        IniKeyValueStore store(dir.path());
        ASSERT_TRUE(store.open(STORE));
        EXPECT_FALSE(store.record(RECORD));
        // Values that text storage can spoil: a comma and quotes that INI syntax could misread, a
        // real with 17 significant digits, and a NaN.
        store.putRecord(RECORD, {{"playerName", QStringLiteral("Jan, de \"Boer\"")},
                                 {"scale", 1.2345678901234567},
                                 {"bevestiging", false},
                                 {"track", true},
                                 {"snelheid", std::numeric_limits<double>::quiet_NaN()}});
        ASSERT_TRUE(store.flush());
    }
    IniKeyValueStore reopened(dir.path());
    ASSERT_TRUE(reopened.open(STORE));
    const auto record = reopened.record(RECORD);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value("playerName").toString(), QStringLiteral("Jan, de \"Boer\""));
    // Compared exactly: a real written with six digits would come back as 1.23457 and fail here.
    EXPECT_EQ(record->value("scale").toString().toDouble(), 1.2345678901234567);
    EXPECT_EQ(record->value("bevestiging").toString(), QStringLiteral("false"));
    EXPECT_EQ(record->value("track").toString(), QStringLiteral("true"));
    EXPECT_TRUE(std::isnan(record->value("snelheid").toString().toDouble()));
    EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
}

// One damaged file: its description, which also becomes the test's name, and the exact bytes to
// plant.
struct BrokenFile {
    const char* what;
    QByteArray bytes;
};

class BrokenStoreFile : public IniKeyValueStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenStoreFile, IsMovedAsideUntouchedAndANewEmptyStoreIsUsed)
{
    // The damage has to be on disk before open, which is the call that finds it and moves it.
    writeBytes(storePath(), GetParam().bytes);
    IniKeyValueStore store(dir.path());
    ASSERT_TRUE(store.open(STORE));

    // One of the cases does hold a [mySave] group, yet no record may show: a broken file is
    // rejected whole, not value by value.
    EXPECT_FALSE(store.record(RECORD));
    const QString aside = store.movedAsidePath();
    // The path is escaped because its dots would otherwise match any character. The pattern has no
    // end anchor, so a name may carry more after the digits.
    EXPECT_TRUE(QRegularExpression(QRegularExpression::escape(storePath()) +
                                   QStringLiteral("\\.broken-\\d{8}-\\d{6}"))
                    .match(aside)
                    .hasMatch())
        << aside.toStdString();
    EXPECT_EQ(readBytes(aside), GetParam().bytes);

    store.putRecord(RECORD, {{"playerName", QStringLiteral("Speler")}});
    ASSERT_TRUE(store.flush());
    // Compared a second time because the flush in between wrote to the original path and must not
    // reach the moved file.
    EXPECT_EQ(readBytes(aside), GetParam().bytes);
    IniKeyValueStore reopened(dir.path());
    ASSERT_TRUE(reopened.open(STORE));
    EXPECT_EQ(reopened.record(RECORD).value_or(QVariantMap()).value("playerName").toString(),
              QStringLiteral("Speler"));
    // The file written in place of the broken one must itself pass as sound.
    EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
}

// The binary case passes its length, 12, because it contains zero bytes; without it QByteArray
// would stop at the first one and keep four bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenStoreFile,
    ::testing::Values(BrokenFile{"truncated in the group name", QByteArray("[mySa")},
                      BrokenFile{"garbage text", QByteArray("this is not\na settings file\n")},
                      BrokenFile{"binary bytes", QByteArray("\x01\x02\xff\xfe\x00\x10[zz\x80=\x00", 12)},
                      BrokenFile{"bytes that are not UTF-8",
                                 QByteArray("[mySave]\nplayerName=\xff\xfe\xc3\n")}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in these names, so "bytes that are
        // not UTF-8" becomes "bytes_that_are_not_UTF8".
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('-'));
        return name.toStdString();
    });

TEST_F(IniKeyValueStoreTest, TwoBrokenFilesInARowAreBothKept)
{
    writeBytes(storePath(), "[first");
    IniKeyValueStore first(dir.path());
    ASSERT_TRUE(first.open(STORE));
    // The first store has already moved its file away, so this plants a second broken one at the
    // same path.
    writeBytes(storePath(), "[second");
    IniKeyValueStore second(dir.path());
    ASSERT_TRUE(second.open(STORE));

    // Both moves can fall within the same second, when the digits in the names are equal, so the
    // names must differ by something else. The contents below show that the first file was not
    // overwritten.
    EXPECT_NE(first.movedAsidePath(), second.movedAsidePath());
    EXPECT_EQ(readBytes(first.movedAsidePath()), QByteArray("[first"));
    EXPECT_EQ(readBytes(second.movedAsidePath()), QByteArray("[second"));
}

TEST_F(IniKeyValueStoreTest, AStoreFileThatIsAFolderIsMovedAside)
{
    // Makes a folder that bears the store file's own name.
    ASSERT_TRUE(QDir().mkpath(storePath()));
    IniKeyValueStore store(dir.path());
    ASSERT_TRUE(store.open(STORE));
    EXPECT_TRUE(QFileInfo(store.movedAsidePath()).isDir());
    store.putRecord(RECORD, {{"track", false}});
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(QFileInfo(storePath()).isFile());
}

TEST_F(IniKeyValueStoreTest, AFileCutOffInsideAValueKeepsWhatIsThere)
{
    // The text ends without a newline. "Spe" cannot be told from a complete value, so it is
    // accepted, unlike a cut inside a group name.
    writeBytes(storePath(), "[mySave]\ndifficulty=NORMAL\nplayerName=Spe");
    IniKeyValueStore store(dir.path());
    ASSERT_TRUE(store.open(STORE));
    const auto record = store.record(RECORD);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value("difficulty").toString(), QStringLiteral("NORMAL"));
    EXPECT_EQ(record->value("playerName").toString(), QStringLiteral("Spe"));
    EXPECT_TRUE(store.movedAsidePath().isEmpty());
}

TEST_F(IniKeyValueStoreTest, AReadOnlyFileIsReadAndNotMovedAside)
{
    writeBytes(storePath(), "[mySave]\nscale=1.5\n");
    ASSERT_TRUE(QFile::setPermissions(storePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    IniKeyValueStore store(dir.path());
    ASSERT_TRUE(store.open(STORE));
    EXPECT_EQ(store.record(RECORD).value_or(QVariantMap()).value("scale").toString(), QStringLiteral("1.5"));
    EXPECT_TRUE(store.movedAsidePath().isEmpty());

    store.putRecord(RECORD, {{"scale", 2.0}});
    // The result is kept because a privileged user can write despite the permissions; it selects
    // the value expected on disk below.
    const bool flushed = store.flush();
    IniKeyValueStore reopened(dir.path());
    ASSERT_TRUE(reopened.open(STORE));
    // Whether the write got through depends on who runs the test; the disk must agree with flush.
    EXPECT_EQ(reopened.record(RECORD).value_or(QVariantMap()).value("scale").toString(),
              flushed ? QStringLiteral("2") : QStringLiteral("1.5"));
}

TEST_F(IniKeyValueStoreTest, SavingKeepsWhatTheFileHeldBesideTheRecord)
{
    writeBytes(storePath(), "[other]\nkept=yes\n[mySave]\nplayerName=Mieke\nsub/key=deep\n");
    IniKeyValueStore store(dir.path());
    ASSERT_TRUE(store.open(STORE));
    // The map names playerName alone. The other group and the record's own sub/key must survive,
    // so a save merges into the file and does not replace it.
    store.putRecord(RECORD, {{"playerName", QStringLiteral("Speler")}});
    ASSERT_TRUE(store.flush());

    IniKeyValueStore reopened(dir.path());
    ASSERT_TRUE(reopened.open(STORE));
    EXPECT_EQ(reopened.record(QStringLiteral("other")).value_or(QVariantMap()).value("kept").toString(),
              QStringLiteral("yes"));
    EXPECT_EQ(reopened.record(RECORD).value_or(QVariantMap()).value("playerName").toString(),
              QStringLiteral("Speler"));
    // Checked on the raw bytes, where the slash in the key has become a single backslash.
    EXPECT_TRUE(readBytes(storePath()).contains("sub\\key=deep"));
}

TEST_F(IniKeyValueStoreTest, ASaveOfTheSameValuesLeavesTheFileAloneAndAnotherValueIsWritten)
{
    IniKeyValueStore store(dir.path());
    ASSERT_TRUE(store.open(STORE));
    store.putRecord(RECORD, {{"playerName", QStringLiteral("Mieke")}, {"scale", 1.5}, {"track", false}});
    ASSERT_TRUE(store.flush());
    const QByteArray written = readBytes(storePath());
    // A rewrite would give the file a new modification time.
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        // setFileTime needs an open file, and the block closes it again before the store next
        // touches the path.
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }

    store.putRecord(RECORD, {{"playerName", QStringLiteral("Mieke")}, {"scale", 1.5}, {"track", false}});
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(QFileInfo(storePath()).lastModified().toUTC(), longAgo);
    EXPECT_EQ(readBytes(storePath()), written);

    // One changed value, scale, must be enough to cause a write.
    store.putRecord(RECORD, {{"playerName", QStringLiteral("Mieke")}, {"scale", 2.0}, {"track", false}});
    ASSERT_TRUE(store.flush());
    EXPECT_NE(QFileInfo(storePath()).lastModified().toUTC(), longAgo);
    IniKeyValueStore reopened(dir.path());
    ASSERT_TRUE(reopened.open(STORE));
    EXPECT_EQ(reopened.record(RECORD).value_or(QVariantMap()).value("scale").toString(), QStringLiteral("2"));
}

TEST_F(IniKeyValueStoreTest, ASaveOfTheSameValuesRewritesAFileChangedBehindTheStore)
{
    IniKeyValueStore store(dir.path());
    ASSERT_TRUE(store.open(STORE));
    store.putRecord(RECORD, {{"playerName", QStringLiteral("Mieke")}});
    ASSERT_TRUE(store.flush());
    // The store last wrote Mieke, so comparing a new save with its own memory alone would find
    // nothing to do and leave Jan on disk.
    writeBytes(storePath(), "[mySave]\nplayerName=Jan\n");

    store.putRecord(RECORD, {{"playerName", QStringLiteral("Mieke")}});
    ASSERT_TRUE(store.flush());
    IniKeyValueStore reopened(dir.path());
    ASSERT_TRUE(reopened.open(STORE));
    EXPECT_EQ(reopened.record(RECORD).value_or(QVariantMap()).value("playerName").toString(),
              QStringLiteral("Mieke"));
}

TEST_F(IniKeyValueStoreTest, AMissingFolderIsCreated)
{
    // Three levels are missing, so creating just the last folder would not do.
    const QString folder = dir.filePath(QStringLiteral("not/yet/there"));
    IniKeyValueStore store(folder);
    ASSERT_TRUE(store.open(STORE));
    store.putRecord(RECORD, {{"difficulty", QStringLiteral("EASY")}});
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(STORE + QStringLiteral(".ini"))).isFile());
}

TEST_F(IniKeyValueStoreTest, AFolderThatCannotBeMadeKeepsTheStoreInMemoryWithOneWarning)
{
    // A folder inside a regular file cannot be made, whoever runs the test.
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    writeBytes(plainFile, "x");
    const QString folder = plainFile + QStringLiteral("/settings");

    // Installed before the store exists, so that a warning from open is counted as well.
    const WarningCounter warnings;
    IniKeyValueStore store(folder);
    EXPECT_FALSE(store.open(STORE));
    store.putRecord(RECORD, {{"playerName", QStringLiteral("Speler")}});
    EXPECT_FALSE(store.flush());
    // Repeated on purpose: one failed open and two failed flushes together may print a single
    // warning.
    EXPECT_FALSE(store.flush());

    // The value is still served from memory although nothing could be saved.
    EXPECT_EQ(store.record(RECORD).value_or(QVariantMap()).value("playerName").toString(),
              QStringLiteral("Speler"));
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_EQ(readBytes(plainFile), QByteArray("x"));
}

} // namespace
