// The clock's time observers run before the timers due at the new moment, and may cancel one
// of them; a tween that takes over at the very moment the one it replaces ends does just that.
#include "platform/Scheduler.h"
#include "platform/Tweener.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using platform::Scheduler;
using platform::Tweener;
using P = platform::TweenProperty;

namespace {

struct Box : platform::Tweenable {
    std::map<P, double> values;
    double& tweenField(P p) override { return values[p]; }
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

namespace {

// An observer that cancels the timer due at its moment and schedules a new one lets the new one
// take the very slot of the cancelled one: the new one must wait for its own moment.
TEST(SchedulerObserver, ATimerThatTakesTheSlotOfOneCancelledByAnObserverWaitsForItsOwnMoment)
{
    Scheduler clock;
    std::vector<double> fired;
    const Scheduler::TimerId doomed = clock.singleShot(100, [&] { fired.push_back(-1); });
    bool replaced = false;
    clock.addTimeObserver([&](double now) {
        if (now >= 100 && !replaced) {
            replaced = true;
            clock.cancel(doomed);
            clock.singleShot(50, [&] { fired.push_back(clock.now()); });
        }
    });
    EXPECT_TRUE(clock.fireNext(100));
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(clock.nextDeadline(), 150);
    clock.advanceBy(100);
    EXPECT_EQ(fired, (std::vector<double>{150}));
}

// Observers small enough to be kept in place and those in a std::function run alike, in the order
// they were added, once for every moment the clock moves to.
TEST(SchedulerObserver, ObserversRunInTheOrderTheyWereAddedWhateverTheirSize)
{
    Scheduler clock;
    std::vector<std::string> seen;
    std::vector<std::string>* log = &seen;
    const std::string big = "big";
    clock.addTimeObserver(
        [log](double now) { log->push_back("small " + std::to_string(static_cast<int>(now))); });
    clock.addTimeObserver(
        [log, big](double now) { log->push_back(big + " " + std::to_string(static_cast<int>(now))); });
    clock.singleShot(10, [log] { log->push_back("timer"); });
    clock.advanceBy(10);
    clock.advanceBy(5);
    EXPECT_EQ(seen, (std::vector<std::string>{"small 10", "big 10", "timer", "small 15", "big 15"}));
}

} // namespace
