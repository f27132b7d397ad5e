// The shell's pieces that need no running game: stage maths, flattening the display tree and
// the clock driver's idle behaviour.
#include "app/QtClockDriver.h"
#include "app/SceneFlattener.h"
#include "app/StageGeometry.h"
#include "platform/Scheduler.h"
#include "platform/Tweener.h"
#include "scene/AtlasSizes.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace tarvel {
namespace {

// One row of the table below: a window size and zoom going in, and the whole-pixel stage size
// expected out.
struct StageCase {
    double windowWidth, windowHeight, zoom;
    int width, height;
};

class StageGeometryTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageGeometryTest, LogicalStageIsWindowOverZoomCutToWholePixels)
{
    const StageCase c = GetParam();
    // The window size is passed as both the first and the last argument, so the two never differ
    // in these cases.
    const StageGeometry g =
        computeStageGeometry({c.windowWidth, c.windowHeight}, c.zoom, {c.windowWidth, c.windowHeight});
    EXPECT_EQ(g.width, c.width);
    EXPECT_EQ(g.height, c.height);
}

// The 1.5 row tells cutting from rounding: 1000 / 1.5 is 666.67 and 1300 / 1.5 is 866.67, yet 666
// and 866 are expected. The all-zero window must still give a 1 x 1 stage, so code dividing by the
// stage size never meets zero.
INSTANTIATE_TEST_SUITE_P(Cases, StageGeometryTest,
                         ::testing::Values(StageCase{1440, 1800, 2, 720, 900},
                                           StageCase{1000, 1300, 1.5, 666, 866},
                                           StageCase{540, 960, 1, 540, 960}, StageCase{0, 0, 1, 1, 1}),
                         [](const ::testing::TestParamInfo<StageCase>& info) {
                             const StageCase& c = info.param;
                             // Test names may hold only letters, digits and underscores, and must
                             // differ within the suite. The zoom is therefore written in
                             // hundredths: 1.5 becomes "zoom150", without a dot.
                             return std::to_string(static_cast<int>(c.windowWidth)) + "x" +
                                    std::to_string(static_cast<int>(c.windowHeight)) + "_zoom" +
                                    std::to_string(static_cast<int>(c.zoom * 100));
                         });

TEST(StageGeometry, ViewportFitsTheWholeStageAndIsCentred)
{
    // 666 x 866 in a 1000 x 1300 window: the height limits, so the stage is centred sideways.
    const StageGeometry g = computeStageGeometry({1000, 1300}, 1.5, {1000, 1300});
    // The smaller of the two ratios wins: 1300 / 866 is about 1.5012 and 1000 / 666 about 1.5015.
    // At that factor the stage is about 999.77 wide, so some 0.12 is left on either side.
    EXPECT_NEAR(g.factor, 1300.0 / 866, 1e-9);
    EXPECT_NEAR(g.viewport.height(), 1300, 1e-9);
    EXPECT_NEAR(g.viewport.y(), 0, 1e-9);
    EXPECT_LE(g.viewport.width(), 1000);
    EXPECT_NEAR(g.viewport.x(), (1000 - g.viewport.width()) / 2, 1e-9);
}

TEST(SceneFlattener, PlacesNodesThroughTheirAncestorsAndMultipliesOpacity)
{
    scene::Node stage;
    scene::Node holder;
    holder.setPosition(100, 50);
    holder.setScale(2);
    holder.alpha = 0.5;
    stage.addChild(&holder);
    scene::Node card;
    card.setTexture(QStringLiteral("harten2"));
    card.setPosition(10, 5);
    card.alpha = 0.5;
    holder.addChild(&card);

    // Flattening starts at the holder, whose own position, scale and alpha still count: x is 100 +
    // 2 * 10 = 120, y is 50 + 2 * 5 = 60. The holder has no texture and so adds no item.
    const auto items = flattenScene(holder);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].texture, QStringLiteral("harten2"));
    EXPECT_EQ(items[0].rect, QRectF(120, 60, scene::CARD_SIZE.width * 2, scene::CARD_SIZE.height * 2));
    EXPECT_DOUBLE_EQ(items[0].opacity, 0.25);
}

TEST(SceneFlattener, HiddenSubtreesAndHiddenAncestorsDrawNothing)
{
    scene::Node stage;
    scene::Node layer;
    stage.addChild(&layer);
    scene::Node card;
    card.setTexture(QStringLiteral("achterkant"));
    layer.addChild(&card);
    card.visible = false;
    EXPECT_TRUE(flattenScene(stage).empty());
    // Shown again, so that only the hidden stage can empty the next result. The stage lies above
    // the node passed in, so the flattener has to look upwards too.
    card.visible = true;
    stage.visible = false;
    EXPECT_TRUE(flattenScene(layer).empty());
}

TEST(SceneFlattener, BakedEffectsLieUnderTheirPictureAndReachPastIt)
{
    scene::Node card;
    card.setTexture(QStringLiteral("schoppenAas"));
    card.dropShadow = true;
    scene::Node symbol;
    symbol.setTexture(QStringLiteral("hartenBig"));
    symbol.glow = true;
    scene::Node stage;
    stage.addChild(&card);
    stage.addChild(&symbol);

    const auto items = flattenScene(stage);
    // Each node gives its effect first and its picture second, and siblings keep their child
    // order; later items lie on top.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].texture, scene::CARD_SHADOW_TEXTURE);
    // The card sits at the origin, so the margin by which the shadow reaches past it shows as
    // negative coordinates.
    EXPECT_EQ(items[0].rect.topLeft(), QPointF(-scene::EFFECT_MARGIN, -scene::EFFECT_MARGIN));
    EXPECT_EQ(items[1].texture, QStringLiteral("schoppenAas"));
    // A glow has its own texture per picture, named after it with "Glow" added, while the shadow's
    // texture is a shared constant.
    EXPECT_EQ(items[2].texture, QStringLiteral("hartenBigGlow"));
    EXPECT_EQ(items[3].texture, QStringLiteral("hartenBig"));
}

TEST(SceneFlattener, LeavesOutPicturesWhollyOutsideTheClip)
{
    scene::Node stage;
    scene::Node inside;
    inside.setTexture(QStringLiteral("achterkant"));
    scene::Node outside;
    outside.setTexture(QStringLiteral("achterkant"));
    // Far beyond the clip's right edge at 720, whatever the picture's width; the other node stays
    // at the origin.
    outside.setPosition(2000, 0);
    stage.addChild(&inside);
    stage.addChild(&outside);
    EXPECT_EQ(flattenScene(stage, QRectF(0, 0, 720, 900)).size(), 1u);
}

TEST(QtClockDriver, AnIdleTableArmsNoFrameTicks)
{
    platform::Scheduler scheduler;
    platform::Tweener tweener(scheduler);
    QtClockDriver driver(scheduler, tweener);
    driver.start();
    EXPECT_FALSE(driver.isTicking());
    EXPECT_FALSE(driver.isWaitingForDeadline());
}

TEST(QtClockDriver, TicksOnlyWhileATweenRunsAndFiresTimersFromTheRealClock)
{
    platform::Scheduler scheduler;
    platform::Tweener tweener(scheduler);
    QtClockDriver driver(scheduler, tweener);
    driver.start();
    scene::Node card;
    bool done = false;
    tweener.to(&card, 0.05, {{platform::TweenProperty::X, 100}}, {.onComplete = [&] { done = true; }});
    // Checked before the event loop runs: starting a tween must arm the ticks at once, within the
    // call.
    EXPECT_TRUE(driver.isTicking());
    // Runs the event loop until the tween completes; the ten seconds are only an upper limit for
    // slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    // The last step must land exactly on the target, not merely near it.
    EXPECT_DOUBLE_EQ(card.x, 100);
    EXPECT_FALSE(driver.isTicking());
    EXPECT_FALSE(driver.isWaitingForDeadline());
}

TEST(QtClockDriver, CatchingUpFiresWhatIsDueBeforeInputIsHandled)
{
    platform::Scheduler scheduler;
    platform::Tweener tweener(scheduler);
    QtClockDriver driver(scheduler, tweener);
    driver.start();
    bool fired = false;
    scheduler.singleShot(1, [&] { fired = true; });
    // A lone timer is waited for by its deadline, which is armed as soon as it is scheduled.
    EXPECT_TRUE(driver.isWaitingForDeadline());
    QTest::qSleep(5); // real time passes without the event loop running
    // No events were processed since the timer was set, so only this call can have fired it.
    driver.catchUp();
    EXPECT_TRUE(fired);
    EXPECT_GE(scheduler.now(), 1);
}

} // namespace
} // namespace tarvel
