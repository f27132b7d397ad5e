// The event name, parameter and body rules, without a network.
#include "platform/Ga4Event.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace platform::ga4 {
namespace {

// Both texts are UTF-8 and are decoded in the test, as one of the categories contains letters
// outside ASCII.
struct NameCase {
    const char* category;
    const char* name;
};

class EventNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventNameTest, FollowsTheServiceRules)
{
    const QString name = eventName(QString::fromUtf8(GetParam().category));
    EXPECT_EQ(name, QString::fromUtf8(GetParam().name));
    // One letter, up to 38 inner characters and a closing letter or digit add up to at most 40. A
    // single letter passes, a trailing underscore does not.
    static const QRegularExpression allowed(QStringLiteral("^[a-z]([a-z0-9_]{0,38}[a-z0-9])?$"));
    EXPECT_TRUE(allowed.match(name).hasMatch()) << name.toStdString();
}

// Runs of other characters become one underscore and the ends are trimmed. The accented letters
// count as such characters, which leaves n_keer. A leading digit gets event_ in front, and a text
// with nothing usable becomes event. The herverdeel case is cut to exactly 40 characters, and the
// last case shows that a cut just after a separator leaves no underscore at the end.
INSTANTIATE_TEST_SUITE_P(Categories, EventNameTest,
                         ::testing::Values(NameCase{"game", "game"}, NameCase{"difficulty", "difficulty"},
                                           NameCase{"tracking setting", "tracking_setting"},
                                           NameCase{"  Tracking -- Setting!  ", "tracking_setting"},
                                           NameCase{"a_b", "a_b"}, NameCase{"__kaarten__", "kaarten"},
                                           NameCase{"Één keer", "n_keer"},
                                           NameCase{"3 kaarten", "event_3_kaarten"}, NameCase{"", "event"},
                                           NameCase{"?!", "event"},
                                           NameCase{"herverdeel kaarten geklikt en daarna nog heel lang",
                                                    "herverdeel_kaarten_geklikt_en_daarna_nog"},
                                           NameCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa b",
                                                    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}));

TEST(ParamValueTest, KeepsShortTextsAndCutsLongOnesToOneHundred)
{
    EXPECT_EQ(paramValue(QStringLiteral("start new game")), QStringLiteral("start new game"));
    // Exactly 100 is still within the limit, so the cut starts at 101.
    EXPECT_EQ(paramValue(QString(100, u'x')), QString(100, u'x'));
    EXPECT_EQ(paramValue(QString(250, u'x')), QString(100, u'x'));
}

TEST(ParamValueTest, NeverSplitsACharacterOutsideTheBasicPlane)
{
    const QString spade = QString::fromUtf8("\U0001F0A1"); // two UTF-16 units
    // The 99 letters and the card make 101 units. A plain cut at 100 would keep half of the
    // surrogate pair, so the whole character goes and 99 remain.
    const QString cut = paramValue(QString(99, u'x') + spade);
    EXPECT_EQ(cut, QString(99, u'x'));
}

TEST(RequestBodyTest, HoldsTheClientIdAndOneEventWithItsTwoTextsOnly)
{
    const QJsonObject body =
        QJsonDocument::fromJson(
            requestBody(QStringLiteral("id-1"), {{QStringLiteral("game"), QStringLiteral("resize")}}))
            .object();
    // The keys come back sorted, and equality excludes any field beyond these two.
    EXPECT_EQ(body.keys(), (QStringList{QStringLiteral("client_id"), QStringLiteral("events")}));
    EXPECT_EQ(body[QStringLiteral("client_id")].toString(), QStringLiteral("id-1"));
    const QJsonArray events = body[QStringLiteral("events")].toArray();
    ASSERT_EQ(events.size(), 1);
    const QJsonObject expected{
        {QStringLiteral("name"), QStringLiteral("game")},
        {QStringLiteral("params"), QJsonObject{{QStringLiteral("event_category"), QStringLiteral("game")},
                                               {QStringLiteral("event_action"), QStringLiteral("resize")}}}};
    EXPECT_EQ(events[0].toObject(), expected);
}

TEST(RequestBodyTest, CarriesAtMostTwentyFiveEvents)
{
    // More events than one request may carry: the body still comes out valid, with the surplus
    // left out.
    const std::vector<Event> many(40, Event{QStringLiteral("game"), QStringLiteral("start new round")});
    const QJsonObject body = QJsonDocument::fromJson(requestBody(QStringLiteral("id"), many)).object();
    EXPECT_EQ(body[QStringLiteral("events")].toArray().size(), MAX_EVENTS_PER_REQUEST);
}

} // namespace
} // namespace platform::ga4
