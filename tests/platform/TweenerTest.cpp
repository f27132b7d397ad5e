#include "platform/Scheduler.h"
#include "platform/Tweener.h"

#include <QEasingCurve>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using platform::Ease;
using platform::Scheduler;
using platform::Tweener;
using P = platform::TweenProperty;

namespace {
struct Box : platform::Tweenable {
    std::map<P, double> values;
    double tweenValue(P p) const override
    {
        const auto it = values.find(p);
        return it == values.end() ? 0 : it->second;
    }
    void setTweenValue(P p, double v) override { values[p] = v; }
};

struct TweenerTest : ::testing::Test {
    Scheduler clock;
    Tweener tweener{clock};
    Box box;
};
}  // namespace

TEST_F(TweenerTest, LinearMoveIsReadableAtAnyTimeAndCompletesExactlyOnTime)
{
    int completed = 0;
    tweener.to(&box, 1.0, {{P::X, 100}, {P::Y, 50}}, {.onComplete = [&] { ++completed; }});
    clock.advanceBy(250);
    EXPECT_DOUBLE_EQ(box.values[P::X], 25);
    EXPECT_DOUBLE_EQ(box.values[P::Y], 12.5);
    clock.advanceBy(749);
    EXPECT_EQ(completed, 0);
    clock.advanceBy(1);
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(box.values[P::X], 100);
    EXPECT_FALSE(tweener.isTweening(&box));
}

TEST_F(TweenerTest, DelayedTweenTakesItsStartValueWhenItStarts)
{
    box.values[P::X] = 10;
    tweener.to(&box, 1.0, {{P::X, 110}}, {.delaySeconds = 0.5});
    clock.advanceBy(400);
    box.values[P::X] = 60;  // moved by hand while the tween waits
    clock.advanceBy(100);
    EXPECT_DOUBLE_EQ(box.values[P::X], 60);
    clock.advanceBy(500);
    EXPECT_DOUBLE_EQ(box.values[P::X], 85);
}

TEST_F(TweenerTest, ExponentialEaseOutFollowsTheEasingCurve)
{
    tweener.to(&box, 0.1, {{P::X, 100}}, {.ease = Ease::ExponentialOut});
    clock.advanceBy(50);
    EXPECT_NEAR(box.values[P::X], 100 * QEasingCurve(QEasingCurve::OutExpo).valueForProgress(0.5), 1e-9);
}

TEST_F(TweenerTest, LaterTweenTakesOverTheSamePropertyWhenItStarts)
{
    int firstCompleted = 0;
    int secondCompleted = 0;
    tweener.to(&box, 0.9, {{P::X, 900}, {P::Alpha, 0}}, {.onComplete = [&] { ++firstCompleted; }});
    tweener.to(&box, 0.9, {{P::X, 0}}, {.delaySeconds = 0.475, .onComplete = [&] { ++secondCompleted; }});
    clock.advanceBy(475);
    const double xAtTakeOver = box.values[P::X];
    EXPECT_DOUBLE_EQ(xAtTakeOver, 475);
    clock.advanceBy(425);  // the first tween ends: it still owns alpha, no longer x
    EXPECT_EQ(firstCompleted, 1);
    EXPECT_DOUBLE_EQ(box.values[P::Alpha], 0);
    EXPECT_LT(box.values[P::X], xAtTakeOver);
    clock.advanceBy(475);
    EXPECT_EQ(secondCompleted, 1);
    EXPECT_DOUBLE_EQ(box.values[P::X], 0);
}

TEST_F(TweenerTest, TweenLeftWithoutPropertiesEndsSilently)
{
    int firstCompleted = 0;
    tweener.to(&box, 1.0, {{P::X, 100}}, {.onComplete = [&] { ++firstCompleted; }});
    clock.advanceBy(100);
    tweener.to(&box, 1.0, {{P::X, -100}});
    clock.advanceBy(2000);
    EXPECT_EQ(firstCompleted, 0);
    EXPECT_DOUBLE_EQ(box.values[P::X], -100);
}

TEST_F(TweenerTest, RemoveTweensStopsWhereItStandsWithoutCompletion)
{
    int completed = 0;
    tweener.to(&box, 1.0, {{P::ScaleX, 2}}, {.onComplete = [&] { ++completed; }});
    tweener.to(&box, 1.0, {{P::Y, 10}}, {.delaySeconds = 3});
    clock.advanceBy(500);
    tweener.removeTweens(&box);
    clock.advanceBy(5000);
    EXPECT_EQ(completed, 0);
    EXPECT_DOUBLE_EQ(box.values[P::ScaleX], 1);
    EXPECT_EQ(box.values.count(P::Y), 0u);
    EXPECT_FALSE(tweener.hasActiveTweens());
}

TEST_F(TweenerTest, CompletionMayStartANewTween)
{
    tweener.to(&box, 0.1, {{P::X, 10}}, {.onComplete = [&] { tweener.to(&box, 0.1, {{P::X, 0}}); }});
    clock.advanceBy(150);
    EXPECT_DOUBLE_EQ(box.values[P::X], 5);
    clock.advanceBy(50);
    EXPECT_DOUBLE_EQ(box.values[P::X], 0);
}

// The tweener keeps its tweens in reused slots and the moving ones in an index of their own; a
// crowd of cards taken over, removed and finished at once must leave each card its own tweens.
TEST_F(TweenerTest, TakeOversAmongManyMovingCardsLeaveEachCardItsOwnTweens)
{
    constexpr int CARDS = 12;
    std::vector<Box> cards(CARDS);
    std::vector<int> done(CARDS, 0);
    for (int i = 0; i < CARDS; ++i) {
        tweener.to(&cards[i], 1.0, {{P::X, 100}}, {.onComplete = [&done, i] { ++done[i]; }});
        tweener.to(&cards[i], 1.0, {{P::Alpha, 1}});
    }
    clock.advanceBy(500);
    for (int i = 0; i < CARDS; i += 2)
        tweener.to(&cards[i], 1.0, {{P::X, -100}});  // takes x over: the first tween ends silently
    for (int i = 0; i < CARDS; i += 3)
        tweener.removeTweens(&cards[i]);
    clock.advanceBy(2000);
    for (int i = 0; i < CARDS; ++i) {
        SCOPED_TRACE(i);
        const bool removed = i % 3 == 0;
        const bool takenOver = i % 2 == 0;
        EXPECT_DOUBLE_EQ(cards[i].values[P::X], removed ? 50 : (takenOver ? -100 : 100));
        EXPECT_DOUBLE_EQ(cards[i].values[P::Alpha], removed ? 0.5 : 1);
        EXPECT_EQ(done[i], removed || takenOver ? 0 : 1);
        EXPECT_FALSE(tweener.isTweening(&cards[i]));
    }
    EXPECT_FALSE(tweener.hasActiveTweens());
}
