// The clock's time observers run before the timers due at the new moment, and may cancel one
// of them; a tween that takes over at the very moment the one it replaces ends does just that.
#include "platform/Scheduler.h"
#include "platform/Tweener.h"

#include <gtest/gtest.h>

#include <map>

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

TEST(SchedulerObserver, ATimerCancelledByAnObserverAtItsOwnMomentDoesNotFire)
{
    Scheduler clock;
    int fired = 0;
    const Scheduler::TimerId doomed = clock.singleShot(100, [&] { ++fired; });
    clock.addTimeObserver([&](double now) {
        if (now >= 100)
            clock.cancel(doomed);
    });
    int later = 0;
    clock.singleShot(100, [&] { ++later; });

    clock.advanceBy(200);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(clock.isActive(doomed));
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST(SchedulerObserver, ARepeatingTimerCancelledByAnObserverStopsAtOnce)
{
    Scheduler clock;
    int fired = 0;
    const Scheduler::TimerId ticking = clock.repeating(50, [&] { ++fired; });
    clock.addTimeObserver([&](double now) {
        if (now >= 150)
            clock.cancel(ticking);
    });
    clock.advanceBy(500);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST(SchedulerObserver, ATweenThatTakesOverAsTheOtherEndsReplacesItCleanly)
{
    Scheduler clock;
    Tweener tweener{clock};
    Box box;
    int firstDone = 0;
    int secondDone = 0;
    tweener.to(&box, 0.5, {{P::X, 100}}, {.onComplete = [&] { ++firstDone; }});
    tweener.to(&box, 0.5, {{P::X, 300}}, {.delaySeconds = 0.5, .onComplete = [&] { ++secondDone; }});

    clock.advanceBy(500);
    clock.advanceBy(500);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_DOUBLE_EQ(box.values[P::X], 300);
    EXPECT_FALSE(tweener.isTweening(&box));
}

} // namespace
