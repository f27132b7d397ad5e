// The data folder on disk: a file is replaced whole or not at all, a write that the disk stops
// half-way leaves the old file as it was, and a broken file is moved aside with its bytes.
#include "platform/DataFolder.h"
#include "support/TestFiles.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using platform::DiskDataFolder;
using testfiles::readBytes;

const QString NAME = QStringLiteral("be.kwadrol.tarvel.partij");

class DataFolderOnDisk : public testfiles::ScratchFolderTest {};

TEST_F(DataFolderOnDisk, WritesAFileWholeAndReadsItBack)
{
    DiskDataFolder folder(dir.filePath(QStringLiteral("nieuw/map")));
    EXPECT_FALSE(folder.read(NAME));
    ASSERT_TRUE(folder.write(NAME, "eerste\n"));
    ASSERT_TRUE(folder.write(NAME, "tweede\n"));
    EXPECT_EQ(folder.read(NAME), QByteArray("tweede\n"));
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files), QStringList{NAME});
}

// A disk that fills up in the middle of the write: the process may not make files this large.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(DataFolderOnDisk, AWriteTheDiskStopsHalfWayLeavesTheOldFileAsItWas)
{
    DiskDataFolder folder(dir.path());
    const QByteArray old(3000, 'o');
    ASSERT_TRUE(folder.write(NAME, old));
    {
        const FileSizeLimit full(4096);
        EXPECT_FALSE(folder.write(NAME, QByteArray(100000, 'n')));
    }
    EXPECT_EQ(folder.read(NAME), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{NAME});
}

TEST_F(DataFolderOnDisk, AFolderThatCannotBeMadeTakesNoWrite)
{
    testfiles::writeBytes(dir.filePath(QStringLiteral("bestand")), "geen map");
    DiskDataFolder folder(dir.filePath(QStringLiteral("bestand/map")));
    EXPECT_FALSE(folder.write(NAME, "iets\n"));
    EXPECT_FALSE(folder.read(NAME));
}

TEST_F(DataFolderOnDisk, MovesABrokenFileAsideWithItsBytes)
{
    DiskDataFolder folder(dir.path());
    ASSERT_TRUE(folder.write(NAME, "kapot"));
    const std::optional<QString> first = folder.moveAside(NAME);
    ASSERT_TRUE(folder.write(NAME, "weer kapot"));
    const std::optional<QString> second = folder.moveAside(NAME);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->startsWith(NAME + QStringLiteral(".broken-")));
    EXPECT_NE(*first, *second);
    EXPECT_EQ(readBytes(dir.filePath(*first)), QByteArray("kapot"));
    EXPECT_EQ(readBytes(dir.filePath(*second)), QByteArray("weer kapot"));
    EXPECT_FALSE(folder.read(NAME));
    EXPECT_FALSE(folder.moveAside(NAME));
}

} // namespace
