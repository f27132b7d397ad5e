// Files for the tests that read and damage what is on disk: whole reads and writes, a scratch
// folder that goes with the test, and the damaged contents a settings file is given.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace testfiles {

// The whole file, or nothing when it cannot be read.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file holds these bytes and nothing else; a file that cannot be written fails the test.
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// A test with an empty folder of its own, removed with everything in it when the test ends.
class ScratchFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
};

// What a damaged file holds instead of settings, and a few words for the test's name.
struct Damage {
    const char* what;
    QByteArray bytes;
};

// "bytes that are not UTF-8" names the case bytes_that_are_not_UTF8.
inline std::string damageName(const ::testing::TestParamInfo<Damage>& info)
{
    QString name = QString::fromLatin1(info.param.what);
    name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('-'));
    return name.toStdString();
}

} // namespace testfiles
