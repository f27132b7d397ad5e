/*
 * Pins down how a room passes messages to its listeners, together with the attribute tables,
 * client ids and payload values that go with it. A listener is known by the message name and an
 * owner address, and sending calls the listeners directly, before sendMessage returns. Most room
 * tests write names into one call log, so the order of that log shows nesting, removal and late
 * registration. The rule behind them is that a delivery works through the listeners registered
 * when it began, whatever they add or remove meanwhile.
 */
#include "union/AttributeTable.h"
#include "union/Client.h"
#include "union/Payload.h"
#include "union/Room.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace tarvel {
namespace {

const QString PING = QStringLiteral("PING");
const QString PONG = QStringLiteral("PONG");

TEST(AttributeTable, FirstSetAppendsLaterSetsReplaceAndUnknownNamesReadNone)
{
    AttributeTable table;
    table.set("USERNAME", "Jan-01");
    table.set("ROLE", "COMPUTER");
    // Replaces the value in place: USERNAME stays in front of ROLE, so names() and values() keep
    // matching by position.
    table.set("USERNAME", "Jef-02");
    EXPECT_EQ(table.get("USERNAME"), QStringLiteral("Jef-02"));
    EXPECT_EQ(table.names(), (QStringList{"USERNAME", "ROLE"}));
    EXPECT_EQ(table.values(), (QStringList{"Jef-02", "COMPUTER"}));
    // An unknown name gives no value at all, which is not the same as an empty text.
    EXPECT_FALSE(table.get("CL1"));
}

TEST(AttributeTable, ClientAndRoomKeepTheirAttributesTheSameWay)
{
    Client client(QStringLiteral("ID1"));
    Room room;
    client.setAttribute("ROLE", "MASTER");
    client.setAttribute("ROLE", "COMPUTER");
    room.setAttribute("CL1", "ID1", true, false, true);
    // Sent without the extra flags of the first call, and still it replaces the value.
    room.setAttribute("CL1", "ID2");
    EXPECT_EQ(client.getAttribute("ROLE"), QStringLiteral("COMPUTER"));
    EXPECT_FALSE(client.getAttribute("USERNAME"));
    EXPECT_EQ(room.getAttribute("CL1"), QStringLiteral("ID2"));
    EXPECT_FALSE(room.getAttribute("CL2"));
}

TEST(Client, IdentifierIsIdThenTheMillisecondsThenTheRandomFraction)
{
    struct Case {
        int millisecond;
        double fraction;
        const char* id;
    };
    // The milliseconds are taken within the second and not padded: 1042 leaves 42, so with the
    // fraction 0.75 the id is "ID" + "42" + "0.75", which reads ID420.75.
    for (const Case& c :
         {Case{0, 0.5, "ID00.5"}, Case{999, 0.125, "ID9990.125"}, Case{1042, 0.75, "ID420.75"}})
        EXPECT_EQ(Client::makeClientID(c.millisecond, c.fraction), QString::fromUtf8(c.id)) << c.id;
}

class RoomTest : public ::testing::Test {
protected:
    // A listener that writes its name into the call log.
    void listen(const QString& message, const std::string& name)
    {
        // A fresh owner at each call, so two listeners with the same name are still two
        // registrations.
        room.addEventListener(message, owner(name),
                              [this, name](const RoomMessage&) { calls.push_back(name); });
    }
    const void* owner(const std::string& name)
    {
        // The address of the stored string serves as the owner. A std::list never moves its
        // elements when it grows; in a vector earlier addresses would become invalid and the
        // listeners could no longer be found by them.
        owners.push_back(name);
        return &owners.back();
    }

    Room room;
    std::vector<std::string> calls;
    std::list<std::string> owners;
};

TEST_F(RoomTest, SendMessageWithoutValuesDeliversAnEmptyRecord)
{
    std::vector<RoomMessage> received;
    room.addEventListener(PING, this, [&](const RoomMessage& m) { received.push_back(m); });
    room.sendMessage(PING);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].type, PING);
    EXPECT_TRUE(received[0].data.isEmpty());
}

TEST_F(RoomTest, SendMessageKeepsTheFirstFiveValuesAsVar1ToVar5)
{
    std::vector<RoomMessage> received;
    room.addEventListener(PING, this, [&](const RoomMessage& m) { received.push_back(m); });
    // Seven values for five places: "f" and 7 are dropped, and the fields from 6 up to FIELD_COUNT
    // must read as absent rather than hold them.
    room.sendMessage(PING, true, nullptr, {"a", 2, "c", 4.5, "e", "f", 7});
    ASSERT_EQ(received.size(), 1u);
    const Payload& data = received[0].data;
    EXPECT_EQ(data.var(1), PayloadValue("a"));
    EXPECT_EQ(data.var(2), PayloadValue(2));
    EXPECT_EQ(data.var(3), PayloadValue("c"));
    EXPECT_EQ(data.var(4), PayloadValue(4.5));
    EXPECT_EQ(data.var(5), PayloadValue("e"));
    for (int n = 6; n <= Payload::FIELD_COUNT; ++n)
        EXPECT_TRUE(data.var(n).isAbsent()) << n;
}

TEST_F(RoomTest, AMessageSentInsideAListenerIsDeliveredCompletelyBeforeTheNextListener)
{
    room.addEventListener(PING, owner("A"), [this](const RoomMessage&) {
        calls.push_back("A");
        // Delivered on the spot: C runs inside this call, before "A done" is logged and before B
        // gets the outer message. A queue would give A, A done, B, C instead.
        room.sendMessage(PONG);
        calls.push_back("A done");
    });
    listen(PING, "B");
    listen(PONG, "C");
    room.sendMessage(PING);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "A done", "B"}));
}

TEST_F(RoomTest, RegisteringTheSameListenerTwiceRunsItOncePerDelivery)
{
    const void* a = owner("A");
    room.addEventListener(PING, a, [this](const RoomMessage&) { calls.push_back("A"); });
    // Same message and same owner, so this counts as already registered. The first callback is
    // kept and the new one ignored, which is why "A again" never appears.
    room.addEventListener(PING, a, [this](const RoomMessage&) { calls.push_back("A again"); });
    room.sendMessage(PING);
    room.sendMessage(PING);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"}));
}

TEST_F(RoomTest, AListenerThatRemovesItselfIsNotCalledByLaterDeliveries)
{
    const void* a = owner("A");
    room.addEventListener(PING, a, [this, a](const RoomMessage&) {
        calls.push_back("A");
        // Removing itself in the middle of a delivery must not make the loop skip B, which stands
        // next in line.
        room.removeEventListener(PING, a);
    });
    listen(PING, "B");
    room.sendMessage(PING);
    room.sendMessage(PING);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B"}));
    EXPECT_FALSE(room.hasEventListener(PING, a));
}

TEST_F(RoomTest, AListenerRemovedByAnotherDuringADeliveryIsStillCalledByIt)
{
    const void* b = owner("B");
    room.addEventListener(PING, owner("A"), [this, b](const RoomMessage&) {
        calls.push_back("A");
        // B is gone from the list at once, but the delivery under way still calls it. The next one
        // does not, which gives A, B and then A alone.
        room.removeEventListener(PING, b);
    });
    room.addEventListener(PING, b, [this](const RoomMessage&) { calls.push_back("B"); });
    room.sendMessage(PING);
    room.sendMessage(PING);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(RoomTest, AListenerAddedDuringADeliveryFirstRunsAtTheNextDelivery)
{
    room.addEventListener(PING, owner("A"), [this](const RoomMessage&) {
        calls.push_back("A");
        // Each run of A registers one more "late" under a new owner. The second delivery finds
        // just the one added during the first, so the log ends with a single "late"; the one added
        // meanwhile would wait for a third.
        listen(PING, "late");
    });
    room.sendMessage(PING);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    room.sendMessage(PING);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "late"}));
}

TEST_F(RoomTest, AListenerRemovedInsideANestedDeliveryIsStillCalledByTheOuterOne)
{
    const void* b = owner("B");
    // The outer PING reaches A, whose PONG makes C remove B. B is still called, since the outer
    // delivery had already begun with it, and removes itself once more, which has no effect.
    room.addEventListener(PING, owner("A"), [this](const RoomMessage&) {
        calls.push_back("A");
        room.sendMessage(PONG);
    });
    room.addEventListener(PING, b, [this, b](const RoomMessage&) {
        calls.push_back("B");
        room.removeEventListener(PING, b);
        // Runs after B has removed itself and uses the captured this, so the callback must stay
        // alive until it returns even though its registration is gone.
        calls.push_back("B still here");
    });
    room.addEventListener(PONG, owner("C"), [this, b](const RoomMessage&) {
        calls.push_back("C");
        room.removeEventListener(PING, b);
    });
    room.sendMessage(PING);
    room.sendMessage(PING);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "B", "B still here", "A", "C"}));
    EXPECT_FALSE(room.hasEventListener(PING, b));
}

TEST_F(RoomTest, AMessageWithoutListenersGoesNowhere)
{
    // Without an owner the question is whether anyone at all listens to the message.
    EXPECT_FALSE(room.hasEventListener(PING));
    room.sendMessage(PING, {"x"});
    listen(PONG, "C");
    // Sending to nobody must not leave an entry behind that would count as a listener.
    EXPECT_FALSE(room.hasEventListener(PING));
    EXPECT_TRUE(room.hasEventListener(PONG));
    EXPECT_TRUE(calls.empty());
}

TEST_F(RoomTest, ANameSpelledAnewOrCutFromAnotherNamesStorageReachesTheListenersOfItsText)
{
    const QString pingPong = QStringLiteral("PINGPONG");
    listen(PING, "ping");
    listen(pingPong, "pingpong");
    room.sendMessage(QString::fromUtf8("PING"));
    // fromRawData copies nothing: this name is the first four characters of PINGPONG in that
    // string's own storage. It starts at the same address as the longer name, so a lookup that
    // trusts the address would run "pingpong"; the text has to decide.
    room.sendMessage(QString::fromRawData(pingPong.constData(), PING.size()));
    room.sendMessage(pingPong);
    EXPECT_EQ(calls, (std::vector<std::string>{"ping", "ping", "pingpong"}));
}

TEST_F(RoomTest, EveryNameOfManyReachesItsOwnListenersWhetherCopiedOrSpelledAnew)
{
    std::vector<QString> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back(QStringLiteral("MSG_%1").arg(i));
        listen(names.back(), std::to_string(i));
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        room.sendMessage(names[static_cast<std::size_t>(i)]);
        // Builds the same text in new storage, while the line above sends a string sharing the one
        // registered. Both must find the same listener, hence two entries for each number in
        // expected.
        room.sendMessage(QStringLiteral("MSG_%1").arg(i));
        expected.insert(expected.end(), 2, std::to_string(i));
    }
    EXPECT_EQ(calls, expected);
}

TEST_F(RoomTest, JoiningTwiceListsTheClientTwiceInJoinOrder)
{
    Client first(QStringLiteral("ID1"));
    Client second(QStringLiteral("ID2"));
    room.join(&first);
    room.join(&second);
    // Joining is not checked for duplicates: the client is listed again at the end and keeps its
    // first place too.
    room.join(&first);
    const auto& occupants = room.getOccupants();
    EXPECT_EQ(occupants, (std::vector<IClient*>{&first, &second, &first}));
    // The list is handed out by reference to one and the same vector, not as a copy made for each
    // call.
    EXPECT_EQ(&occupants, &room.getOccupants());
}

TEST(PayloadValue, ANumberExpectedWhereTextMayArriveIsReadFromTheDigits)
{
    struct Case {
        PayloadValue value;
        int expected;
    };
    // Text counts as a number when it is digits with an optional minus sign, blanks around it
    // allowed. Other text, empty text and an absent value all give the caller's fallback, here 99,
    // which no valid case uses.
    const Case cases[] = {{PayloadValue(3), 3},       {PayloadValue("3"), 3},    {PayloadValue("-1"), -1},
                          {PayloadValue(" 12 "), 12}, {PayloadValue("abc"), 99}, {PayloadValue(), 99},
                          {PayloadValue(""), 99}};
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toInt(99), c.expected) << c.value.text().toStdString();
    EXPECT_EQ(PayloadValue(4).text(), QStringLiteral("4"));
    EXPECT_EQ(PayloadValue(-1).text(), QStringLiteral("-1"));
    // An absent value has no optional text, so it can be told from a value that holds an empty
    // one.
    EXPECT_FALSE(PayloadValue().optionalText());
}

TEST(PayloadValue, ATextIsReadWhereItIsStoredAndANumberOrNothingReadsAsItsText)
{
    const PayloadValue text(QStringLiteral("Harten Aas"));
    QString made;
    // Addresses are compared, not contents: a stored text comes back by reference without a copy,
    // and made is not what is returned.
    EXPECT_EQ(&text.textIn(made), text.storedText());
    const PayloadValue values[] = {PayloadValue(12), PayloadValue(-1.5), PayloadValue()};
    for (const PayloadValue& value : values) {
        // For a number or an absent value the text is written into the string passed in and a
        // reference to that is returned, so the result lasts no longer than this variable.
        QString madeForIt;
        const QString& read = value.textIn(madeForIt);
        EXPECT_EQ(&read, &madeForIt);
        EXPECT_EQ(read, value.text());
    }
}

} // namespace
} // namespace tarvel
