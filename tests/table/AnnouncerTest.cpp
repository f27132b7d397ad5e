// What a reader of the screen is told over a whole game: every line of the log, every card
// played and every turn reaches the announcement of its moment, in the order it happened.
#include "Hands.h"
#include "flows/FlowDriver.h"

#include "table/Announcer.h"

#include <gtest/gtest.h>

#include <map>

using namespace tarvel;
using namespace tarvel::test;

namespace {

// The announcement as it stood at the end of each moment of the clock.
struct Heard {
    std::map<double, QString> byMoment;
    std::vector<QString> all;
    const QString& at(double moment) const
    {
        static const QString none;
        const auto found = byMoment.find(moment);
        return found != byMoment.end() ? found->second : none;
    }
};

class AnnouncerTest : public ::testing::Test {
protected:
    AnnouncerTest() : t(options()), announcer(t.main())
    {
        QObject::connect(&announcer, &Announcer::textChanged, [this] {
            heard.byMoment[t.clock().now()] = announcer.text();
            heard.all.push_back(announcer.text());
        });
        t.main().room()->addEventListener(V::MSG_PLAY_CARD, this, [this](const RoomMessage& m) {
            plays.push_back({t.clock().now(), m.data.var(1).text(), m.data.var(4).text()});
        });
        t.main().room()->addEventListener(V::MSG_NEXT_PLAYER, this, [this](const RoomMessage& m) {
            turns.push_back({t.clock().now(), m.data.var(1).text(), {}});
        });
    }
    ~AnnouncerTest() override
    {
        t.main().room()->removeEventListener(V::MSG_PLAY_CARD, this);
        t.main().room()->removeEventListener(V::MSG_NEXT_PLAYER, this);
    }

    static FixtureOptions options()
    {
        FixtureOptions o;
        o.hands = laag();
        o.difficulty = V::difficulty_EASY;
        return o;
    }

    QString naam(const QString& id) { return t.main().naamVan(t.main().getClientPlayer(id)); }

    struct Event {
        double moment;
        QString first;
        QString second;
    };
    TableFixture t;
    Announcer announcer;
    Heard heard;
    std::vector<Event> plays;
    std::vector<Event> turns;
};

} // namespace

TEST_F(AnnouncerTest, EveryLogLineCardAndTurnOfAWholeGameIsInTheAnnouncementOfItsMoment)
{
    t.start();
    FlowDriver d(t, {{{Bid::Miserie}}});
    ASSERT_TRUE(d.playGame());
    ASSERT_FALSE(plays.empty());
    ASSERT_FALSE(turns.empty());

    for (const TextObject& line : t.logObjects())
        EXPECT_TRUE(heard.at(line.time).contains(line.text)) << line.text.toStdString();
    for (const Event& play : plays) {
        const bool zelf = play.second == t.main().selfID();
        EXPECT_TRUE(heard.at(play.moment).contains(Announcer::speeltZin(naam(play.second), zelf, play.first)))
            << heard.at(play.moment).toStdString();
    }
    // The turn is the last word of its moment, told once: whose turn it is when the moment is over.
    std::map<double, QString> lastTurn;
    for (const Event& turn : turns)
        lastTurn[turn.moment] = turn.first;
    for (const auto& [moment, seat] : lastTurn) {
        const QString zin =
            seat == t.main().selfID() ? Announcer::U_AAN_ZET : Announcer::aanZetZin(naam(seat));
        EXPECT_TRUE(heard.at(moment).endsWith(zin)) << heard.at(moment).toStdString();
        EXPECT_EQ(heard.at(moment).count(zin), 1) << heard.at(moment).toStdString();
    }
    // This human plays the moment his turn comes; until he does, that is what is heard.
    EXPECT_TRUE(std::any_of(heard.all.begin(), heard.all.end(),
                            [](const QString& text) { return text.endsWith(Announcer::U_AAN_ZET); }));

    // The game's end: the result, then every seat's total.
    const TextObject& result = t.logObjects().back();
    const auto seats = t.main().seats();
    const QString stand = QStringLiteral("Stand: %1 %2, %3 %4, %5 %6, %7 %8.")
                              .arg(t.main().naamVan(seats[0]))
                              .arg(seats[0]->points)
                              .arg(t.main().naamVan(seats[1]))
                              .arg(seats[1]->points)
                              .arg(t.main().naamVan(seats[2]))
                              .arg(seats[2]->points)
                              .arg(t.main().naamVan(seats[3]))
                              .arg(seats[3]->points);
    EXPECT_TRUE(heard.at(result.time).endsWith(result.text + QLatin1Char(' ') + stand))
        << heard.at(result.time).toStdString();
}

TEST_F(AnnouncerTest, AMomentLaterTheAnnouncementStartsAfreshAndALineEndsAsASentence)
{
    t.start();
    ASSERT_TRUE(t.runUntil([&] { return t.human().pressDeal(3); }));
    // "de laatste kaart is ..." comes a moment after the deal, alone, and is closed with a full stop.
    ASSERT_TRUE(
        t.runUntil([&] { return announcer.text().startsWith(QStringLiteral("de laatste kaart is ")); }));
    EXPECT_EQ(announcer.text(), QStringLiteral("de laatste kaart is Klaveren 5."));
}
