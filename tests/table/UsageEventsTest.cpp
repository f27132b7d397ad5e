/*
 * Plays through the table and counts the usage events its recording analytics client received. The
 * helper matches both category and action, so other events do not disturb the counts. The last
 * test leaves analytics aside and uses the recorded quitter, which counts quit requests instead of
 * ending the process.
 */
#include "Hands.h"
#include "flows/FlowDriver.h"

#include "ui/PopUpConfirmExit.h"
#include "ui/TabTools.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

namespace {
int countOf(TableFixture& t, const QString& action)
{
    const auto& events = t.context().recordedAnalytics()->events;
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
        return e.category == V::TRACKCODE_CAT_GAME && e.action == action;
    }));
}
} // namespace

TEST(UsageEvents, AGamePlayedOutSendsOneNewGameAndThirteenNewRounds)
{
    FixtureOptions o;
    o.hands = alleHarten();
    o.draws = {0.9, 0.9, 0.9};
    o.difficulty = V::difficulty_EASY;
    o.track = true;
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Ja}}, HumanActions::Keuze::Winnen});
    t.startAndDeal();
    ASSERT_TRUE(d.playGame());
    EXPECT_EQ(countOf(t, V::TRACKCODE_EVENT_GAME_START), 1);
    // The first round counts too, so thirteen tricks give thirteen events.
    EXPECT_EQ(countOf(t, V::TRACKCODE_EVENT_ROUND_START), 13);
    // One call covers both pressing the button and confirming the dialog, which is why both events
    // follow from it.
    ASSERT_TRUE(t.human().pressRedeal());
    EXPECT_EQ(countOf(t, V::TRACKCODE_EVENT_HERVERDEEL_BUTTON), 1);
    EXPECT_EQ(countOf(t, V::TRACKCODE_EVENT_HERVERDEEL_OK), 1);
}

TEST(UsageEvents, WithoutConsentNoGameEventIsSent)
{
    FixtureOptions o;
    o.hands = alleHarten();
    o.draws = {0.9, 0.9, 0.9};
    o.difficulty = V::difficulty_EASY;
    // The options match the test above except that track keeps its default of false.
    TableFixture t(o);
    FlowDriver d(t, {{{Bid::Ja}}, HumanActions::Keuze::Winnen});
    t.startAndDeal();
    // The game has to be played to its end, or the zero counts below would prove nothing.
    ASSERT_TRUE(d.playGame());
    EXPECT_EQ(countOf(t, V::TRACKCODE_EVENT_GAME_START), 0);
    EXPECT_EQ(countOf(t, V::TRACKCODE_EVENT_ROUND_START), 0);
}

TEST(Exit, TheToolsExitAsksFirstAndJaEndsTheApplication)
{
    TableFixture t;
    t.start();
    // The game screen gets its controls 10 ms after the start, so the tools tab is used after
    // that.
    t.advance(10);
    t.main().toolsTab()->exit();
    auto* confirm = qobject_cast<PopUpConfirmExit*>(t.main().popupManager()->shownPopup());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(t.context().recordedQuitter()->quitCount, 0);
    confirm->ja();
    EXPECT_EQ(t.context().recordedQuitter()->quitCount, 1);
}
