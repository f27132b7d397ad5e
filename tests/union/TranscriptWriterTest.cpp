#include "TranscriptWriter.h"

#include <gtest/gtest.h>

using tarvel::Payload;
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
    EXPECT_NE(silent.hash(), TranscriptWriter().hash());
    EXPECT_TRUE(kept.startsWith("{\"type\":\"start\",\"seed\":7,\"difficulty\":\"NORMAL\",\"speed\":1,"));
}
