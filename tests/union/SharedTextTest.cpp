/*
 * Compares short texts and seat identifiers through helpers that must judge by characters, not by
 * where the characters are stored. The tables therefore pair equal texts in separate storage with
 * near misses, and the seat cases add an empty seat and one without a client.
 */
#include "union/SharedText.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvel {
namespace {

TEST(SharedText, ClientIdentifiersAreEqualExactlyWhenTheirTextsAre)
{
    const QString id = QStringLiteral("ID4170.70292183315885048");
    struct Case {
        QString other;
        bool equal;
    };
    // The near misses differ in the last digit, the first letter or the length. The fromRawData
    // row starts at id's own address but is one character shorter, so matching addresses alone
    // must not count as equal.
    const Case cases[] = {
        {id, true},
        {QString::fromUtf8("ID4170.70292183315885048"), true},
        {QString::fromUtf8("ID4170.70292183315885049"), false},
        {QString::fromUtf8("XD4170.70292183315885048"), false},
        {QString::fromUtf8("ID4170.7029218331588504"), false},
        {QString::fromRawData(id.constData(), id.size() - 1), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameClientID(id, c.other), c.equal) << c.other.toStdString();
        EXPECT_EQ(sameClientID(c.other, id), c.equal) << c.other.toStdString();
        EXPECT_EQ(sameText(id, c.other), c.equal) << c.other.toStdString();
    }
    // A null QString and an empty one that is not null count as the same text.
    EXPECT_TRUE(sameClientID(QString(), QString::fromUtf8("")));
}

// A seat as the lookups see it: its client, if any, and its identifier.
struct Seat {
    const void* client;
    QString id;
    const QString& clientID() const { return id; }
};

TEST(SharedText, SeatIdentifiersDifferOnlyWhenEverySeatHasAClientAndNoTwoAreEqual)
{
    const int someClient = 0;
    const auto seat = [&](const char* id) { return Seat{&someClient, QString::fromUtf8(id)}; };
    Seat a = seat("ID1.1"), b = seat("ID1.2"), c = seat("ID1.3"), d = seat("ID1.4");
    Seat twinOfB = seat("ID1.2"); // equal text, storage of its own
    Seat noClient{nullptr, QString::fromUtf8("ID1.5")};
    struct Case {
        std::array<const Seat*, 4> seats;
        bool differ;
    };
    // Each false row changes only the last seat, so that seat alone decides the result.
    const Case cases[] = {
        {{&a, &b, &c, &d}, true},
        {{&a, &b, &c, &twinOfB}, false},
        {{&a, &b, &c, &noClient}, false},
        {{&a, &b, &c, nullptr}, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(seatIDsDiffer(k.seats), k.differ);
}

} // namespace
} // namespace tarvel
