#include "platform/Scheduler.h"
#include "platform/Tweener.h"

#include <QEasingCurve>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using platform::Ease;
using platform::Scheduler;
using platform::Tweener;
using P = platform::TweenProperty;

namespace {
struct Box : platform::Tweenable {
    std::map<P, double> values;
    double& tweenField(P p) override { return values[p]; }
};

struct TweenerTest : ::testing::Test {
    Scheduler clock;
    Tweener tweener{clock};
    Box box;
};
} // namespace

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
    box.values[P::X] = 60; // moved by hand while the tween waits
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
    clock.advanceBy(425); // the first tween ends: it still owns alpha, no longer x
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
        tweener.to(&cards[i], 1.0, {{P::X, -100}}); // takes x over: the first tween ends silently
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

// A move that wants no word when it ends ends with the clock's time: on the very moment an end
// timer would have fired, exactly at its values, though the sum on the way may round beside them.
TEST_F(TweenerTest, MoveWithoutCompletionEndsExactlyAtItsMomentWithoutATimer)
{
    struct Case {
        double startAtMs;
        double seconds;
        double delaySeconds;
        double from;
        double to;
    };
    const Case cases[] = {
        {0.7, 0.3, 0, -7.7, 1},    // the last step rounds beside the end value
        {0.7, 0.1, 0.05, -7.7, 1}, // the progress itself rounds below one
        {123.456, 0.45, 0, -7.7, 0.7},
        {0, 1.0, 0.5, 10, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Scheduler caseClock;
        Tweener caseTweener{caseClock};
        Box card;
        card.values[P::X] = c.from;
        caseClock.advanceTo(c.startAtMs);
        caseTweener.to(&card, c.seconds, {{P::X, c.to}}, {.delaySeconds = c.delaySeconds});
        EXPECT_EQ(caseClock.pendingCount(), 0u);
        const double startMs = c.startAtMs + c.delaySeconds * 1000.0;
        const double endMs = c.startAtMs + (startMs + c.seconds * 1000.0 - c.startAtMs);
        caseClock.advanceTo(std::nextafter(endMs, 0.0));
        EXPECT_TRUE(caseTweener.isTweening(&card));
        EXPECT_TRUE(caseTweener.hasActiveTweens());
        caseClock.advanceTo(endMs);
        EXPECT_EQ(card.values[P::X], c.to);
        EXPECT_FALSE(caseTweener.isTweening(&card));
        EXPECT_FALSE(caseTweener.hasActiveTweens());
    }
}

TEST_F(TweenerTest, TimeJumpingPastTheEndLeavesTheMoveExactlyAtItsEnd)
{
    box.values[P::Alpha] = -7.7;
    clock.advanceTo(0.7);
    tweener.to(&box, 0.3, {{P::Alpha, 1}}, {.ease = Ease::ExponentialOut});
    clock.advanceBy(5000);
    EXPECT_EQ(box.values[P::Alpha], 1);
    EXPECT_FALSE(tweener.hasActiveTweens());
}

TEST_F(TweenerTest, MoveWithoutCompletionTakenOverInPartEndsTheRestOnTime)
{
    tweener.to(&box, 1.0, {{P::X, 100}, {P::Alpha, 1}});
    clock.advanceBy(500);
    tweener.to(&box, 1.0, {{P::X, -100}});
    clock.advanceBy(500); // the first ends: alpha is its own, x no longer
    EXPECT_DOUBLE_EQ(box.values[P::Alpha], 1);
    EXPECT_DOUBLE_EQ(box.values[P::X], 50 - 75);
    EXPECT_TRUE(tweener.isTweening(&box));
    clock.advanceBy(500);
    EXPECT_EQ(box.values[P::X], -100);
    EXPECT_FALSE(tweener.isTweening(&box));
}

// A tween that ends now still ends from a timer of this moment: what was due before it sees the
// target unmoved, as a move that started an instant ago.
TEST_F(TweenerTest, TweenThatEndsNowShowsItsEndAfterWhatWasDueBefore)
{
    box.values[P::X] = 1;
    double seenBefore = 0;
    clock.singleShot(0, [&] { seenBefore = box.values[P::X]; });
    tweener.to(&box, 0, {{P::X, 5}});
    EXPECT_TRUE(tweener.isTweening(&box));
    clock.advanceBy(0);
    EXPECT_EQ(seenBefore, 1);
    EXPECT_EQ(box.values[P::X], 5);
    EXPECT_FALSE(tweener.isTweening(&box));
}

// The app draws frames while tweens are active and looks again whenever the clock's schedule
// changes; a move without a timer of its own must still make it look, or it would not move on screen.
TEST_F(TweenerTest, FirstMoveWithoutATimerAsksTheAppToLookAgain)
{
    int looksWhileActive = 0;
    clock.setOnScheduleChanged([&] { looksWhileActive += tweener.hasActiveTweens() ? 1 : 0; });
    tweener.to(&box, 1.0, {{P::X, 100}});
    EXPECT_EQ(looksWhileActive, 1);
    clock.advanceBy(1000);
    EXPECT_FALSE(tweener.hasActiveTweens());
}

// A card's flight has a shorter way in: it must move, wait, take over and end exactly as the
// same move asked for with its list of properties.
TEST_F(TweenerTest, MoveToMovesLikeTheSameMoveWithItsListOfProperties)
{
    struct Case {
        double seconds;
        double delaySeconds;
    };
    const Case cases[] = {{0.3, 0}, {0.45, 0.05}, {0, 0}, {0, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds + 10 * c.delaySeconds);
        Scheduler caseClock;
        Tweener caseTweener{caseClock};
        Box listed;
        Box flown;
        for (Box* card : {&listed, &flown}) {
            card->values[P::X] = -7.7;
            card->values[P::Y] = 3;
            caseTweener.to(card, 1.0, {{P::Y, 50}, {P::Alpha, 0}});
        }
        caseClock.advanceTo(0.7);
        caseTweener.to(&listed, c.seconds, {{P::X, 1}, {P::Y, 0.7}}, {.delaySeconds = c.delaySeconds});
        caseTweener.moveTo(&flown, c.seconds, 1, 0.7, c.delaySeconds);
        for (double at = 0.7; at < 1200; at += 33.3) {
            caseClock.advanceTo(at);
            EXPECT_EQ(flown.values, listed.values);
            EXPECT_EQ(caseTweener.isTweening(&flown), caseTweener.isTweening(&listed));
        }
        EXPECT_EQ(flown.values[P::X], 1);
        EXPECT_EQ(flown.values[P::Y], 0.7);
        EXPECT_FALSE(caseTweener.hasActiveTweens());
    }
}
