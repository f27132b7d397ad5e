#include "transcript/TranscriptWriter.h"

#include "base/Constants.h"
#include "platform/Random.h"
#include "transcript/TranscriptJson.h"
#include "union/Payload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using tarvel::RoomMessage;
using tarvel::TranscriptWriter;

TEST(TranscriptWriter, WritesMessagesWithTheirFieldsAsDeliveredAndAbsentOnesLeftOut)
{
    QByteArray all;
    TranscriptWriter writer([&](const QByteArray& line) { all += line; });
    RoomMessage m{QStringLiteral("MSG_PLAY_CARD"), {}};
    m.data.var(1) = QStringLiteral("Harten \"Aas\"");
    m.data.var(2) = 370;
    m.data.var(3) = 220.5;
    m.data.var(4) = QStringLiteral("ID12");
    writer.writeMessage(1250, m);
    writer.writeLog(2.5, QStringLiteral("U was niet aan zet!"), false);
    writer.writeScore(4000, {2, -2, 2, -2});
    writer.writeSpeed(4100, 2.5);
    EXPECT_EQ(all.toStdString(),
              "{\"type\":\"msg\",\"t\":1250,\"name\":\"MSG_PLAY_CARD\",\"var1\":\"Harten \\\"Aas\\\"\","
              "\"var2\":370,\"var3\":220.5,\"var4\":\"ID12\"}\n"
              "{\"type\":\"log\",\"t\":2.5,\"text\":\"U was niet aan zet!\",\"publiek\":false}\n"
              "{\"type\":\"score\",\"t\":4000,\"points\":[2,-2,2,-2]}\n"
              "{\"type\":\"speed\",\"t\":4100,\"speed\":2.5}\n");
    EXPECT_EQ(writer.lineCount(), 4u);
}

TEST(TranscriptWriter, HashIsTheSameWithOrWithoutASink)
{
    TranscriptWriter silent;
    QByteArray kept;
    TranscriptWriter writing([&](const QByteArray& line) { kept += line; });
    for (auto* w : {&silent, &writing}) {
        w->writeStart(12.5, 7, QStringLiteral("NORMAL"), 1, {QStringLiteral("Speler")},
                      {QStringLiteral("ID1")});
        w->writeLog(0, QStringLiteral("troef is HARTEN"), true);
    }
    EXPECT_EQ(silent.hash(), writing.hash());
    EXPECT_NE(silent.hash(), TranscriptWriter().hash());
    EXPECT_TRUE(
        kept.startsWith("{\"type\":\"start\",\"t\":12.5,\"seed\":7,\"difficulty\":\"NORMAL\",\"speed\":1,"));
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
        m.data.var(2) = QString();
        m.data.var(3) = QStringLiteral("");
        writer.writeMessage(round, m);
        // Changed in place where it can be: a line is written from the text as it reads now.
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
// same address: each line reads them anew, the game's own message names as well.
TEST(TranscriptWriter, TextsOverRawDataAreWrittenAsTheyAreNowAndKnownNamesAsTheyRead)
{
    QByteArray all;
    TranscriptWriter writer([&](const QByteArray& line) { all += line; });
    char16_t buffer[] = u"ab";
    const auto raw = [&buffer] { return QString::fromRawData(reinterpret_cast<const QChar*>(buffer), 2); };
    RoomMessage m{QString(), {}};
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

// Many recurring texts, some made for one message only, coming back in every order.
TEST(TranscriptWriter, ManyRecurringTextsAreWrittenAsTheyAreWhicheverOnesAreKept)
{
    QByteArray all;
    TranscriptWriter writer([&](const QByteArray& line) { all += line; });
    QStringList names;
    for (int i = 0; i < 600; ++i)
        names.append(QStringLiteral("kaart %1").arg(i));
    std::string expected;
    RoomMessage m{tarvel::TableVocabulary::MSG_DEAL_CARD, {}};
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < names.size(); i += 1 + round) {
            m.data.var(1) = names[i];
            m.data.var(2) = QString::number(i % 7);
            writer.writeMessage(i, m);
            expected += "{\"type\":\"msg\",\"t\":" + std::to_string(i) +
                        ",\"name\":\"MSG_DEAL_CARD\",\"var1\":\"kaart " + std::to_string(i) +
                        "\",\"var2\":\"" + std::to_string(i % 7) + "\"}\n";
        }
    EXPECT_EQ(all.toStdString(), expected);
}

// The hash takes each line a word at a time and keeps the bytes of its last word begun for the
// lines after it: lines of every length, a long one among them, against the bytes they add up to.
TEST(TranscriptWriter, HashIsTheHashOfTheBytesWrittenWhateverTheLengthsOfTheLines)
{
    QByteArray all;
    TranscriptWriter writer([&](const QByteArray& line) { all += line; });
    QString text;
    for (int length = 0; length < 160; ++length) {
        writer.writeLog(length, length == 100 ? QString(5000, QLatin1Char('b')) : text, length % 2 == 0);
        ASSERT_EQ(writer.hash(),
                  tarvel::TranscriptHash::of(all.constData(), static_cast<std::size_t>(all.size())))
            << length;
        text += QLatin1Char('a');
    }
}

// The lines of a burst share the text of their moment: each line's time reads as its number
// wherever the clock goes on. A fraction of a millisecond to start from, then steps of whole
// quarters, halves and milliseconds, now and then a third, a step of no time or one back.
TEST(TranscriptWriter, EveryLineReadsItsOwnTimeWhereverTheClockGoesOn)
{
    std::string line;
    TranscriptWriter writer([&](const QByteArray& written) { line = written.toStdString(); });
    platform::SeededRandom random(5);
    for (int party = 0; party < 100; ++party) {
        double t = std::pow(10.0, random.next() * 12 - 4) * random.next();
        for (int step = 0; step < 500; ++step) {
            writer.writeScore(t, {});
            std::string expected = "{\"type\":\"score\",\"t\":";
            tarvel::appendJsonNumber(expected, t);
            ASSERT_EQ(line, expected + ",\"points\":[0,0,0,0]}\n") << t;
            const double kind = random.next();
            const double size = std::floor(std::pow(10.0, random.next() * 7));
            if (kind < 0.6)
                t += size / 4;
            else if (kind < 0.8)
                t += size / 2;
            else if (kind < 0.9)
                t += size;
            else if (kind < 0.95)
                t += size / 3;
            else if (kind < 0.98)
                t -= std::floor(random.next() * 4) / 4;
        }
    }
}
