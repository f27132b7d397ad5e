/*
 * Checks that one KeptMessage can be sent through a Room repeatedly with fresh fields per send,
 * even when a listener sends it again while the previous delivery is still under way.
 */
#include "records/KeptMessage.h"

#include "union/Room.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvel {
namespace {

const QString TYPE = QStringLiteral("MSG_TEST");

TEST(KeptMessage, EverySendCarriesItsOwnFields)
{
    Room room;
    KeptMessage kept(TYPE);
    std::vector<QString> seen;
    room.addEventListener(TYPE, &seen, [&](const RoomMessage& m) {
        EXPECT_EQ(m.type, TYPE);
        seen.push_back(m.data.var(1).text());
    });
    for (const char* value : {"a", "b", "c"})
        kept.send(room, [&](Payload& data) { data.var(1) = QString::fromUtf8(value); });
    EXPECT_EQ(seen, (std::vector<QString>{"a", "b", "c"}));
}

TEST(KeptMessage, ASendDuringItsDeliveryLeavesTheFieldsTheLaterListenersRead)
{
    Room room;
    KeptMessage kept(TYPE);
    std::vector<QString> first, second;
    room.addEventListener(TYPE, &first, [&](const RoomMessage& m) {
        first.push_back(m.data.var(1).text());
        // Only the first delivery sends again; without this check the nested send would trigger
        // itself without end.
        if (first.size() == 1)
            kept.send(room, [](Payload& data) { data.var(1) = QStringLiteral("inner"); });
    });
    room.addEventListener(TYPE, &second,
                          [&](const RoomMessage& m) { second.push_back(m.data.var(1).text()); });
    kept.send(room, [](Payload& data) { data.var(1) = QStringLiteral("outer"); });
    EXPECT_EQ(first, (std::vector<QString>{"outer", "inner"}));
    // The inner send completes before the outer one reaches this listener, so it reads inner first
    // and must still find outer in the message afterwards.
    EXPECT_EQ(second, (std::vector<QString>{"inner", "outer"}));
    kept.send(room, [](Payload& data) { data.var(1) = QStringLiteral("again"); });
    EXPECT_EQ(second.back(), "again");
}

} // namespace
} // namespace tarvel
