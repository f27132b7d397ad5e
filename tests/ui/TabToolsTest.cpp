/*
 * Drives the tools tab, its resize confirmation and the holder of the three tabs without a view,
 * calling what a view would call and reading back labels, stored settings, open popups and the
 * calls a recording table has logged. Time moves only when a test advances the context's
 * scheduler, so a popup delay can be pinned to the millisecond and a countdown run out at once.
 * The tab tests start from one UiContext, whose settings, zoom and role must be changed before the
 * tab is built when the test is about what the tab reads at construction.
 */
#include "UiFixture.h"
#include "ui/GameTabs.h"
#include "ui/PopupConfirmResize.h"
#include "ui/PopupInfo.h"
#include "ui/PopupMessage.h"
#include "ui/TabBerichten.h"
#include "ui/TabScore.h"
#include "ui/TabTools.h"

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

// A 1080 x 1920 screen: zoom from 1 to 1.96, stored scale 1.5.
struct TabToolsTest : ::testing::Test {
    // Must stay above tools: members are initialised in declaration order, and the initialiser of
    // tools dereferences the settings and manager that the context's constructor creates.
    UiContext ctx;
    TabTools tools{ctx.vc, *ctx.settings, *ctx.manager, ctx.table};
};

TEST_F(TabToolsTest, ShowsTheSettingsAndTheZoomRangeItWasBuiltWith)
{
    EXPECT_TRUE(tools.bevestiging());
    EXPECT_EQ(tools.snelheid(), 1);
    EXPECT_FALSE(tools.googleAnalytics());
    EXPECT_TRUE(tools.zoomOffered());
    EXPECT_EQ(tools.zoomMinimum(), 1);
    // EXPECT_EQ compares doubles exactly, so the upper end has to be the very double written as
    // 1.96; a longer quotient that merely prints as 1.96 would fail here.
    EXPECT_EQ(tools.zoomMaximum(), 1.96);
    EXPECT_EQ(tools.zoomValue(), 1.5);
    // The label has a line break after the colon and two decimals always, so 1.5 reads 1.50.
    EXPECT_EQ(tools.zoomLabel(), "Zoom:\n1.50");
    EXPECT_EQ(tools.snelheidMinimum(), 1);
    EXPECT_EQ(tools.snelheidMaximum(), 4);
    EXPECT_EQ(tools.snelheidSliderWidth(), 200);
    const QStringList labels{tools.laatsteSlagLabel(),     tools.bevestigingLabel(), tools.herverdeelLabel(),
                             tools.snelheidLabel(),        tools.herschaalLabel(),   tools.infoLabel(),
                             tools.googleAnalyticsLabel(), tools.exitLabel()};
    EXPECT_EQ(labels, (QStringList{"laatste slag inkijken", "Bevestiging", "herverdeel kaarten", "Snelheid",
                                   "Herschaal", "Info", "Google Analytics:", "Exit"}));
}

TEST_F(TabToolsTest, BevestigingSwitchIsStoredAtOnce)
{
    // Taken as a baseline because building the context may already have flushed the store; the
    // switch has to add exactly one flush to it.
    const int flushes = ctx.store.flushCount();
    tools.setBevestiging(false);
    EXPECT_FALSE(ctx.settings->bevestiging());
    EXPECT_EQ(ctx.store.flushCount(), flushes + 1);
}

TEST_F(TabToolsTest, SpeedIsStoredUnroundedAndTheNextDelayUsesIt)
{
    tools.setSnelheid(2.37);
    EXPECT_EQ(ctx.settings->snelheid(), 2.37);
    // At the starting speed of 1 the popup after a herschaal comes after 250 ms. Speed divides
    // that delay, so at 4 the wait is 250 / 4 = 62.5 ms, which is what the clock is advanced by
    // below.
    tools.setSnelheid(4);
    auto* first = ctx.manager->addPopUp(std::make_unique<PopupMessage>(ctx.vc, *ctx.manager, "a", [] {}));
    Popup* second = ctx.manager->addPopUp(std::make_unique<PopupMessage>(ctx.vc, *ctx.manager, "b", [] {}));
    // The first popup holds the place until ok() closes it. The delay before the second starts
    // here, with the speed set just before.
    first->ok();
    ctx.scheduler.advanceBy(62.5);
    EXPECT_EQ(ctx.manager->popupOpen(), second);
}

TEST_F(TabToolsTest, MovingTheZoomSliderOnlyChangesTheLabel)
{
    // A value with three decimals shows that the label rounds, while the zoom in force stays at
    // 1.5 and the stage host hears nothing until herschaal() is called.
    tools.sliderZoomTriggered(1.234);
    EXPECT_EQ(tools.zoomLabel(), "Zoom:\n1.23");
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    EXPECT_EQ(ctx.host.resizes, 0);
}

TEST_F(TabToolsTest, HerschaalWithTheZoomInForceDoesNothing)
{
    // Shown in two decimals 1.501 is 1.50, the zoom already in force, so such a small slip of the
    // slider must not count as a change.
    tools.sliderZoomTriggered(1.501);
    tools.herschaal();
    // Far beyond the 250 ms after which a confirmation would open, so the missing popup is truly
    // absent and not just still waiting.
    ctx.scheduler.advanceBy(1000);
    EXPECT_EQ(ctx.host.resizes, 0);
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
}

TEST_F(TabToolsTest, HerschaalAppliesAtOnceAndRevertsWhenTheConfirmationRunsOut)
{
    tools.sliderZoomTriggered(1.8);
    tools.herschaal();
    // The new zoom is in force before anyone confirms it; the confirmation decides whether it
    // stays, not whether it is tried.
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.8);
    EXPECT_EQ(ctx.host.resizes, 1);
    // 249 ms and then 1 more pin the delay at exactly 250 ms: nothing is open one millisecond
    // earlier.
    ctx.scheduler.advanceBy(249);
    EXPECT_EQ(ctx.manager->popupOpen(), nullptr);
    ctx.scheduler.advanceBy(1);
    ASSERT_NE(qobject_cast<PopupConfirmResize*>(ctx.manager->popupOpen()), nullptr);
    // Nobody answers, so the countdown ends within these 6000 ms and the old zoom returns. That is
    // a second resize of the stage, and the slider has to follow it back to 1.5, or it would offer
    // a zoom that is not in force.
    ctx.scheduler.advanceBy(6000);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.5);
    EXPECT_EQ(ctx.host.resizes, 2);
    EXPECT_EQ(tools.zoomValue(), 1.5);
    // The stored scale is still 1.5 after the revert, so a zoom nobody confirmed does not last.
    EXPECT_EQ(ctx.settings->scale(), 1.5);
}

TEST_F(TabToolsTest, HerschaalKeptWithOkIsStored)
{
    tools.sliderZoomTriggered(1.8);
    tools.herschaal();
    ctx.scheduler.advanceBy(250);
    qobject_cast<PopupConfirmResize*>(ctx.manager->popupOpen())->ok();
    // Longer than the 6000 ms that make an unanswered confirmation revert, so this shows that ok()
    // also stops the countdown.
    ctx.scheduler.advanceBy(10000);
    EXPECT_EQ(ctx.settings->scale(), 1.8);
    EXPECT_EQ(ctx.vc.zoomFactor(), 1.8);
}

// Records whether tracking was allowed at the moment each event went out.
struct ConsentAtSend : platform::AnalyticsClient {
    // In the initialiser the outer vc is the member and the inner one the parameter, which hides
    // it there.
    explicit ConsentAtSend(const ViewConstants& vc) : vc(vc) {}
    void trackEvent(const QString& category, const QString& action) override
    {
        // TRACK is copied at the moment of the call. Reading it after the switch returns would
        // show the new consent and hide the order of sending and storing.
        sent.push_back({category, action, vc.TRACK});
    }
    struct Sent {
        QString category;
        QString action;
        bool trackAtSend;
        // Compares member by member, which lets EXPECT_EQ compare whole vectors of events.
        bool operator==(const Sent&) const = default;
    };
    // A reference, not a copy, so that trackEvent sees the consent as it stands at that moment.
    const ViewConstants& vc;
    std::vector<Sent> sent;
};

TEST_F(TabToolsTest, AnalyticsSwitchSendsItsNewStateWhateverTheConsentThenStoresIt)
{
    ConsentAtSend tracker(ctx.vc);
    // Takes the place of the recording client the context installed, so the events of this test
    // land in tracker and not in ctx.events().
    ctx.vc.tracker = &tracker;
    tools.setGoogleAnalytics(true);
    EXPECT_TRUE(ctx.settings->track());
    EXPECT_TRUE(ctx.vc.TRACK);
    tools.setGoogleAnalytics(false);
    EXPECT_FALSE(ctx.vc.TRACK);
    using S = ConsentAtSend::Sent;
    // The event goes out before the consent changes. Switching on therefore sends "true" while
    // tracking is still off, and switching off sends "false" while it is still on; storing first
    // would turn both flags around.
    EXPECT_EQ(tracker.sent,
              (std::vector<S>{{"tracking setting", "true", false}, {"tracking setting", "false", true}}));
}

TEST_F(TabToolsTest, ButtonsAskTheTableOrOpenTheInfo)
{
    tools.laatsteSlagInkijken();
    tools.herverdeelKaarten();
    tools.exit();
    EXPECT_EQ(ctx.table.calls, (QStringList{"laatsteSlagInzien", "clickHerverdeel", "exitGame"}));
    tools.info();
    EXPECT_NE(qobject_cast<PopupInfo*>(ctx.manager->popupOpen()), nullptr);
}

TEST(TabToolsRole, HerverdeelIsWithdrawnUnlessTheHumanIsTheTableMaster)
{
    UiContext ctx;
    // Set before the tab is built, so the role is already that of a client when the tab first
    // reads it.
    ctx.table.role = ViewConstants::ATT_ROLE_CLIENT;
    TabTools tools(ctx.vc, *ctx.settings, *ctx.manager, ctx.table);
    EXPECT_FALSE(tools.herverdeelOffered());
    EXPECT_EQ(tools.herverdeelOpacity(), Popup::DISABLED_ALPHA);
    // Called directly, past any disabled button in a view: the refusal has to sit in the method
    // itself, so the table hears nothing.
    tools.herverdeelKaarten();
    EXPECT_TRUE(ctx.table.calls.isEmpty());
}

TEST(TabToolsZoom, NoZoomRowWhenTheRangeHoldsOneValue)
{
    // On a screen this small the zoom range shrinks to a single value, and a slider would have
    // nothing to choose.
    UiContext ctx({551, 881});
    TabTools tools(ctx.vc, *ctx.settings, *ctx.manager, ctx.table);
    EXPECT_FALSE(tools.zoomOffered());
}

TEST(TabToolsZoom, TheLabelShowsTheZoomInForceUntilTheSliderMoves)
{
    UiContext ctx;
    // Above the 1.96 this screen allows, and both stored and in force before the tab is built. The
    // slider can only stand at its end, 1.96, while the label keeps telling the truth, 2.50.
    ctx.settings->setScale(2.5);
    ctx.vc.setZoomFactor(2.5);
    TabTools tools(ctx.vc, *ctx.settings, *ctx.manager, ctx.table);
    EXPECT_EQ(tools.zoomValue(), 1.96);
    EXPECT_EQ(tools.zoomLabel(), "Zoom:\n2.50");
    // Moved onto the end it shows at, the slider's own value is shown, as on the join screen.
    tools.sliderZoomTriggered(3);
    EXPECT_EQ(tools.zoomLabel(), "Zoom:\n1.96");
    tools.sliderZoomTriggered(1.5);
    EXPECT_EQ(tools.zoomLabel(), "Zoom:\n1.50");
}

// One case: the name for the test, the call that opens a tab, and the expected visibility in the
// order berichten, score, tools.
struct TabSwitch {
    const char* name;
    std::function<void(GameTabs&)> open;
    std::array<bool, 3> visible;
};

class GameTabsSwitch : public ::testing::TestWithParam<TabSwitch> {};

TEST_P(GameTabsSwitch, ShowsExactlyOnePanel)
{
    GameTabs tabs;
    // Starts away from the tab that is open by default, so the Berichten case proves a real
    // switch. No panels have been set here: switching works without them.
    tabs.openTools();
    GetParam().open(tabs);
    EXPECT_EQ((std::array<bool, 3>{tabs.berichtenVisible(), tabs.scoreVisible(), tabs.toolsVisible()}),
              GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, GameTabsSwitch,
    ::testing::Values(TabSwitch{"Berichten", [](GameTabs& t) { t.openBerichten(); }, {true, false, false}},
                      TabSwitch{"Score", [](GameTabs& t) { t.openScore(); }, {false, true, false}},
                      TabSwitch{"Tools", [](GameTabs& t) { t.openTools(); }, {false, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GameTabsTest : ::testing::Test {
    // The panels as the game screen hands them over, on a stage 900 high.
    void build()
    {
        // Filled before it is handed over, while the test still owns it. The names become row 0
        // and the one game row 1, so row 1 is the newest that openScore() has to scroll to.
        auto score = std::make_unique<TabScore>();
        score->addNames("Speler", "Jan-01", "Jef-02", "Jos-03");
        score->addItem(PointsObject{3, -1, -1, -1, {}});
        tabs.setPanels(std::make_unique<TabBerichten>(ctx.vc, *ctx.manager), std::move(score),
                       std::make_unique<TabTools>(ctx.vc, *ctx.settings, *ctx.manager, ctx.table), 900);
    }

    // Declared before tabs and so destroyed after it: the panels owned by tabs were built with
    // this context.
    UiContext ctx;
    GameTabs tabs;
};

TEST_F(GameTabsTest, OpensOnTheLogAndOpeningScoreScrollsToTheNewestRowEachTime)
{
    build();
    EXPECT_TRUE(tabs.berichtenVisible());
    EXPECT_EQ((QStringList{tabs.berichtenLabel(), tabs.scoreLabel(), tabs.toolsLabel()}),
              (QStringList{"Berichten", "Score", "Hulpmiddelen"}));
    std::vector<int> scrolledTo;
    // Connected after build(), so the scrolls caused by filling the score are not counted.
    QObject::connect(tabs.score(), &TabScore::scrollToIndex, [&](int i) { scrolledTo.push_back(i); });
    tabs.openScore();
    // The tab is already open now, yet the scroll is asked for again; hence row 1 twice.
    tabs.openScore();
    EXPECT_EQ(scrolledTo, (std::vector<int>{1, 1}));
}

TEST_F(GameTabsTest, TellsOfThePanelsOnceAndOfAChangeOfTabOnlyWhenAnotherShows)
{
    int panels = 0;
    int changes = 0;
    QObject::connect(&tabs, &GameTabs::panelsChanged, [&] { ++panels; });
    QObject::connect(&tabs, &GameTabs::currentTabChanged, [&] { ++changes; });
    // The getters give null until setPanels has run.
    EXPECT_EQ(tabs.berichten(), nullptr);
    build();
    EXPECT_EQ(panels, 1);
    ASSERT_NE(tabs.tools(), nullptr);
    // The log is already the open tab, so this is no change; the second openTools() below is none
    // either.
    tabs.openBerichten();
    EXPECT_EQ(changes, 0);
    tabs.openTools();
    tabs.openTools();
    EXPECT_EQ(changes, 1);
}

TEST_F(GameTabsTest, TheListsReachFromSixtyBelowTheBarToTheBottomOfTheStage)
{
    build();
    EXPECT_EQ(tabs.barY(), 480);
    EXPECT_EQ(tabs.panelsY(), 540);
    // The bar lies at 480 and the lists 60 lower at 540, so a stage of 900 leaves 360 for a list
    // and one of 1000 leaves 460.
    EXPECT_EQ(tabs.berichten()->listHeight(), 900 - 540);
    // A later change of stage height has to reach the panels already handed over, not just those
    // set afterwards.
    tabs.setStageHeight(1000);
    EXPECT_EQ(tabs.berichten()->listHeight(), 1000 - 540);
    EXPECT_EQ(tabs.score()->listHeight(), 1000 - 540);
}

} // namespace
} // namespace tarvel::test
