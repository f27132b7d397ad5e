/*
 * Brings tables up on a virtual clock and checks what stands there at each moment: screens, seats,
 * shuffles, the deal request, stored settings and the sizes of stage and background. With a
 * TableFixture, the constructor leaves the join screen showing and start() passes the start
 * screens; what hangs on a timer appears only when the test advances the clock. The tests of
 * settings and stage size build a TableContext straight from TableOptions, because they supply
 * their own store, analytics client or window size. Each test makes its own tables, so their order
 * does not matter.
 */
#include "TableFixture.h"

#include "base/Utils.h"
#include "ui/PopUpManager.h"
#include "ui/PopupConfirmResize.h"
#include "ui/PopupDeal.h"
#include "ui/ScreenJoin.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenVraagGoogleAnalytics.h"

#include <gtest/gtest.h>

using namespace tarvel;
using namespace tarvel::test;

// The four seats are taken before the start, but the table itself is built by a timer: tafel() is
// still null when start() returns and exists 10 ms later. Attributes count from 1 and seats from
// 0, so seat 0 is found under CL1.
TEST(TableStart, JoinScreenFirstThenTheGameScreenWithItsControls10msLater)
{
    TableFixture t;
    EXPECT_EQ(t.main().navigator()->currentScreen(), V::SCREEN_JOIN);
    EXPECT_EQ(t.main().room()->getOccupants().size(), 4u);
    t.start();
    EXPECT_EQ(t.main().navigator()->currentScreen(), V::SCREEN_GAME);
    EXPECT_EQ(t.main().tafel(), nullptr);
    t.advance(10);
    ASSERT_NE(t.main().tafel(), nullptr);
    EXPECT_EQ(t.main().screen().tabs().currentTab(), GameTabs::Tab::Berichten);
    EXPECT_EQ(t.main().scoreBord()->scoreList().size(), 1);
    EXPECT_EQ(t.main().selfRole(), V::ATT_ROLE_MASTER);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(t.main().playerTxt(seat)->text,
                  (QStringList{"Speler", "Jan-01", "Jef-02", "Jos-03"})[seat]);
        EXPECT_EQ(t.main().room()->getAttribute(QStringLiteral("CL%1").arg(seat + 1)),
                  t.main().room()->getOccupants()[static_cast<std::size_t>(seat)]->getClientID());
    }
    // An unknown identifier gives null, not some other player.
    EXPECT_EQ(t.main().getClientPlayer(QStringLiteral("ID-nobody")), nullptr);
    EXPECT_EQ(t.vc().PARTY, t.main().party());
}

// A shuffle is seen by the random numbers it uses: 4 for the clients and 52 for the first shuffle
// make 56, then 108 and 160 after the other two. The times are divided by the speed, so at speed 4
// everything comes in a quarter of the time.
TEST(TableStart, ThreeShufflesAndTheFirstDealRequestAtTheirTimesAtSpeed1And4)
{
    for (double speed : {1.0, 4.0}) {
        SCOPED_TRACE(speed);
        FixtureOptions o;
        o.snelheid = speed;
        TableFixture t(o);
        t.start();
        const std::size_t atStart = t.random().drawn();
        EXPECT_EQ(atStart, static_cast<std::size_t>(CLIENT_DRAWS + SHUFFLE_DRAWS));
        t.clock().advanceTo(TableMain::START_SHUFFLE_AGAIN_MS / speed);
        EXPECT_EQ(t.random().drawn(), atStart + SHUFFLE_DRAWS);
        t.clock().advanceTo(TableMain::START_SHUFFLE_LAST_MS / speed);
        EXPECT_EQ(t.random().drawn(), atStart + 2 * SHUFFLE_DRAWS);
        // Half a millisecond early there is no request yet, which pins the moment from both sides.
        t.clock().advanceTo(TableMain::FIRST_DEAL_REQUEST_MS / speed - 0.5);
        EXPECT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), 0);
        t.clock().advanceTo(TableMain::FIRST_DEAL_REQUEST_MS / speed);
        ASSERT_EQ(t.count(V::MSG_SHOW_DEAL_BUTTON), 1);
        EXPECT_EQ(t.sent(V::MSG_SHOW_DEAL_BUTTON)[0].data.var(1).text(), t.main().selfID());
        EXPECT_NE(qobject_cast<PopupDeal*>(t.main().popupManager()->shownPopup()), nullptr);
        EXPECT_EQ(t.vc().sDealerID, t.main().selfID());
    }
}

// The delay is not divided by the speed, unlike that of the shuffles. The seat's x shows which
// width was used: 720 - 90 = 630 before the second pass, 1200 - 90 = 1110 after it.
TEST(TableStart, TheTableIsLaidOutAgainASecondAfterTheStartAtEverySpeed)
{
    FixtureOptions o;
    o.snelheid = 4;
    TableFixture t(o);
    t.start();
    t.vc().tableStageWidth = 1200; // as if the stage changed before the second pass
    t.advance(TableMain::RESIZE_AGAIN_MS - 1);
    EXPECT_EQ(t.vc().PLAYER1XY.x, 630);
    t.advance(1);
    EXPECT_EQ(t.vc().PLAYER1XY.x, 1110);
}

// Stored values count only once the question was answered. In the second case a name, a scale and
// consent are stored, yet the defaults apply and nothing is sent.
TEST(StartUp, DefaultsUntilTheAnalyticsQuestionWasAnswered)
{
    const struct {
        const char* what;
        bool asked;
        double storedScale;
        QString name;
        bool track;
        double fullWidth;
        QString expectedName;
        double expectedScale;
        bool applicationStartSent;
    } cases[] = {
        {"first start: the ideal zoom of 1080 x 1920", false, std::nan(""), "", false, 1080, "Speler", 1.5,
         false},
        {"question never answered", false, 1.7, "Piet", true, 1080, "Speler", 1.5, false},
        {"answered: kept, tracked", true, 1.2, "Piet", true, 1080, "Piet", 1.2, true},
        {"a scale below the minimum is raised and stored", true, 0.3, "Piet", false, 480, "Piet", 0.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MemoryKeyValueStore store;
        store.open(SaveSettings::SAVE_NAME);
        // The first case stores no record at all, so its NaN scale is never written.
        if (c.asked || !c.name.isEmpty())
            store.putRecord(QStringLiteral("mySave"), {{"googleAnalyticsQuestionAsked", c.asked},
                                                       {"scale", c.storedScale},
                                                       {"playerName", c.name},
                                                       {"track", c.track}});
        platform::RecordingAnalyticsClient analytics;
        TableOptions options;
        // The options hold plain pointers; the store and the client are declared before the
        // context and so outlive it.
        options.store = &store;
        options.analytics = &analytics;
        options.fullScreenWidth = c.fullWidth;
        options.fullScreenHeight = c.fullWidth * 16 / 9;
        TableContext context(options);
        EXPECT_EQ(context.settings().playerName(), c.expectedName);
        EXPECT_DOUBLE_EQ(context.settings().scale(), c.expectedScale);
        EXPECT_DOUBLE_EQ(context.vc().zoomFactor(), c.expectedScale);
        EXPECT_EQ(context.vc().TRACK, c.applicationStartSent);
        const platform::RecordingAnalyticsClient::Event start{"game", "application start"};
        // The start must be the very first event, and the list is checked for being empty before
        // front() is read.
        EXPECT_EQ(!analytics.events.empty() && analytics.events.front() == start, c.applicationStartSent);
    }
}

// Fractions are cut, not rounded: 1000 / 1.5 = 666.67 gives 666 and 1300 / 1.5 = 866.67 gives 866.
// For the screen the smaller ratio wins: 1600 / 800 = 2 against 1000 / 600 = 1.67, so the height
// is filled and the 1333.3 wide picture is centred with 133.3 on either side.
TEST(StageFit, LogicalStageIsTheWindowOverTheZoomCutToWholePixelsAndFitsTheScreen)
{
    StageFit fit = fitStage(1440, 1800, 2, 1440, 1800);
    EXPECT_EQ(fit.width, 720);
    EXPECT_EQ(fit.height, 900);
    fit = fitStage(1000, 1300, 1.5, 1000, 1300);
    EXPECT_EQ(fit.width, 666);
    EXPECT_EQ(fit.height, 866);
    fit = fitStage(800, 600, 1, 1600, 1000);
    EXPECT_NEAR(fit.factor, 1000.0 / 600, 1e-12);
    EXPECT_NEAR(fit.viewportWidth, 800 * 1000.0 / 600, 1e-9);
    EXPECT_NEAR(fit.viewportX, (1600 - fit.viewportWidth) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(fit.viewportY, 0);

    TableOptions options;
    options.windowWidth = 1000;
    options.windowHeight = 1300;
    TableContext context(options);
    // The stage is recalculated by the resize handler, so it is called after the zoom has changed.
    context.vc().setZoomFactor(1.5);
    context.stageHost().onStageResize();
    EXPECT_EQ(context.vc().tableStageWidth, 666);
    EXPECT_EQ(context.vc().tableStageHeight, 866);
}

// Only the first table is started and run; its own request shows that 5000 ms was long enough for
// the second to have been disturbed.
TEST(TableContexts, LiveSideBySideWithoutSeeingEachOther)
{
    TableFixture a, b;
    a.start();
    a.advance(5000);
    EXPECT_EQ(b.clock().now(), 0);
    EXPECT_EQ(b.main().party(), nullptr);
    EXPECT_EQ(b.count(V::MSG_SHOW_DEAL_BUTTON), 0);
    EXPECT_EQ(a.count(V::MSG_SHOW_DEAL_BUTTON), 1);
    EXPECT_NE(&a.vc(), &b.vc());
}

// The need is compared with the last count, not with the tiles that lie there. Going from 7 back
// to 4 lowers the count but leaves all 42 tiles; 5 is then more than 4, so the carpet is rebuilt
// as 4 x 5 = 20, fewer than before.
TEST(BackgroundCarpet, RebuiltOnlyWhenMoreTilesAreNeededThanLastCounted)
{
    TableFixture t;
    t.start();
    t.advance(10);
    const auto tiles = [&] { return t.vc().backgroundTilesHolder->children().size(); };
    // The largest zoom of this 720 x 900 screen is 1.02: 3 columns and 4 rows.
    EXPECT_EQ(t.vc().currentBackgroundTiles, 4);
    EXPECT_EQ(tiles(), 12u);
    t.context().resizeWindow(2000, 2000);
    EXPECT_EQ(t.vc().currentBackgroundTiles, 7);
    EXPECT_EQ(tiles(), 42u);
    t.context().resizeWindow(720, 900);
    EXPECT_EQ(t.vc().currentBackgroundTiles, 4);
    EXPECT_EQ(tiles(), 42u);
    t.context().resizeWindow(1500, 900);
    EXPECT_EQ(t.vc().currentBackgroundTiles, 5);
    EXPECT_EQ(tiles(), 20u);
}

// Zoom 1 is chosen and confirmed on the join screen before the question shows, which widens the
// stage from 720 to 1080. A layout kept from the start would still be 720 wide; the label is 20
// narrower than the screen, 1060.
TEST(StartScreens, TheAnalyticsQuestionIsLaidOutForTheStageWhenItShows)
{
    // A first start on a 1080 x 1920 screen has the ideal zoom 1.5, a stage of 720 x 1280.
    FixtureOptions o;
    o.windowWidth = 1080;
    o.windowHeight = 1920;
    TableFixture t(o);
    ScreenJoin& join = *t.main().scrJoin();
    join.sliderZoomTriggered(1);
    join.herschaal();
    t.advance(250);
    auto* confirmation = qobject_cast<PopupConfirmResize*>(t.main().popupManager()->shownPopup());
    ASSERT_NE(confirmation, nullptr);
    confirmation->ok();
    join.go();
    ASSERT_EQ(t.main().navigator()->currentScreen(), V::SCREEN_ANALYTICS_QUESTION);
    EXPECT_EQ(t.main().scrAnalytics()->width(), 1080);
    EXPECT_EQ(t.main().scrAnalytics()->labelWidth(), 1060);
}
