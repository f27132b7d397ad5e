/*
 * Feeds messages, log entries and scores to a writer and compares the JSON lines that reach its
 * sink, byte for byte. The sinks append to a local byte array, so one expected string covers the
 * content, field order and line ends of several calls. Other cases compare hashes, and reuse one
 * message while its texts change underneath.
 */
#include "TranscriptWriter.h"

#include "Constants.h"

#include <gtest/gtest.h>

using tarvel::Payload;
using tarvel::RoomMessage;
using tarvel::TranscriptWriter;

TEST(TranscriptWriter, WritesMessagesWithTheirFieldsAsDeliveredAndAbsentOnesLeftOut)
{
    QByteArray all;
    TranscriptWriter writer([&](const QByteArray& line) { all += line; });
    // Only var1 to var4 get a value below; the line must end after var4, with no empty entries for
    // the rest.
    RoomMessage m{QStringLiteral("MSG_PLAY_CARD"), {}};
    m.data.var(1) = QStringLiteral("Harten \"Aas\"");
    m.data.var(2) = 370;
    m.data.var(3) = 220.5;
    m.data.var(4) = QStringLiteral("ID12");
    writer.writeMessage(1250, m);
    writer.writeLog(2.5, QStringLiteral("U was niet aan zet!"), false);
    writer.writeScore(4000, {2, -2, 2, -2});
    // Whole numbers carry no decimal point (370, 1250) while fractions keep theirs (220.5, 2.5),
    // and quotes inside a text are escaped.
    EXPECT_EQ(all.toStdString(),
              "{\"type\":\"msg\",\"t\":1250,\"name\":\"MSG_PLAY_CARD\",\"var1\":\"Harten \\\"Aas\\\"\","
              "\"var2\":370,\"var3\":220.5,\"var4\":\"ID12\"}\n"
              "{\"type\":\"log\",\"t\":2.5,\"text\":\"U was niet aan zet!\",\"publiek\":false}\n"
              "{\"type\":\"score\",\"t\":4000,\"points\":[2,-2,2,-2]}\n");
    EXPECT_EQ(writer.lineCount(), 3u);
}

TEST(TranscriptWriter, HashIsTheSameWithOrWithoutASink)
{
    TranscriptWriter silent;
    QByteArray kept;
    TranscriptWriter writing([&](const QByteArray& line) { kept += line; });
    for (auto* w : {&silent, &writing}) {
        w->writeStart(7, QStringLiteral("NORMAL"), 1, {QStringLiteral("Speler")}, {QStringLiteral("ID1")});
        w->writeLog(0, QStringLiteral("troef is HARTEN"), true);
    }
    EXPECT_EQ(silent.hash(), writing.hash());
    // Without this check, a hash that ignored its input would also pass the comparison above.
    EXPECT_NE(silent.hash(), TranscriptWriter().hash());
    EXPECT_TRUE(kept.startsWith("{\"type\":\"start\",\"seed\":7,\"difficulty\":\"NORMAL\",\"speed\":1,"));
}

TEST(TranscriptWriter, RecurringAndChangingTextsOfMessagesAreWrittenAsTheyAreEachTime)
{
    QByteArray all;
    TranscriptWriter writer([&](const QByteArray& line) { all += line; });
    QString changing = QStringLiteral("ab");
    const QString kept = changing;
    RoomMessage m{QString(), {}};
    for (int round = 0; round < 3; ++round) {
        m.data.var(1) = changing;
        // A null text and an empty one are both set values, so they are written as "" rather than
        // left out.
        m.data.var(2) = QString();
        m.data.var(3) = QStringLiteral("");
        // The edits below show up one round later: round 0 writes an empty name and "ab", round 1
        // writes MSG_0 and "cb", round 2 writes MSG_1 and "db".
        writer.writeMessage(round, m);
        // Changed in place where it can be: the kept copy makes it move to storage of its own.
        changing[0] = QLatin1Char(static_cast<char>('c' + round));
        m.type = QStringLiteral("MSG_") + QString::number(round);
    }
    EXPECT_EQ(kept, QStringLiteral("ab"));
    EXPECT_EQ(all.toStdString(),
              "{\"type\":\"msg\",\"t\":0,\"name\":\"\",\"var1\":\"ab\",\"var2\":\"\",\"var3\":\"\"}\n"
              "{\"type\":\"msg\",\"t\":1,\"name\":\"MSG_0\",\"var1\":\"cb\",\"var2\":\"\",\"var3\":\"\"}\n"
              "{\"type\":\"msg\",\"t\":2,\"name\":\"MSG_1\",\"var1\":\"db\",\"var2\":\"\",\"var3\":\"\"}\n");
}

// Texts whose characters are not counted storage (raw data, literals) can change under the
// same address; the message names known beforehand are the game's own literals.
TEST(TranscriptWriter, TextsOverRawDataAreWrittenAsTheyAreNowAndKnownNamesAsTheyRead)
{
    QByteArray all;
    TranscriptWriter writer([&](const QByteArray& line) { all += line; });
    char16_t buffer[] = u"ab";
    // fromRawData does not copy, so the strings read buffer itself, which must outlive them. The
    // length 2 leaves out the terminating zero.
    const auto raw = [&buffer] { return QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 2); };
    RoomMessage m{QString(), {}};
    // The second pass offers the same address and length with other characters; a writer that
    // recognised texts by address would repeat "ab" instead of "xb".
    for (const char16_t first : {u'a', u'x'}) {
        buffer[0] = first;
        m.type = raw();
        m.data.var(1) = raw();
        writer.writeMessage(0, m);
    }
    m.type = tarvel::TableVocabulary::MSG_PLAY_CARD;
    m.data.var(1) = QStringLiteral("MSG_PLAY_CARD");
    writer.writeMessage(0, m);
    EXPECT_EQ(all.toStdString(),
              "{\"type\":\"msg\",\"t\":0,\"name\":\"ab\",\"var1\":\"ab\"}\n"
              "{\"type\":\"msg\",\"t\":0,\"name\":\"xb\",\"var1\":\"xb\"}\n"
              "{\"type\":\"msg\",\"t\":0,\"name\":\"MSG_PLAY_CARD\",\"var1\":\"MSG_PLAY_CARD\"}\n");
}
