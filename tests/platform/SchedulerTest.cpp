/*
 * Checks a clock whose time moves when a test calls advanceBy, advanceTo or fireNext, so exact
 * firing times can be asserted without waiting. Callbacks log what fired, and the log is compared
 * with the expected order: earliest deadline first, equal deadlines in scheduling order. The early
 * tests pin single rules with small numbers. The later ones cancel and reschedule heavily and
 * compare the clock with a plain list; their random numbers start from fixed seeds, so a failure
 * repeats itself.
 */
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using platform::Scheduler;

TEST(Scheduler, FiresInDeadlineOrderAndEqualDeadlinesInScheduleOrder)
{
    Scheduler s;
    std::vector<std::string> fired;
    s.singleShot(30, [&] { fired.push_back("c30"); });
    s.singleShot(10, [&] { fired.push_back("a10"); });
    s.singleShot(10, [&] { fired.push_back("b10"); });
    // Stops one unit short of the last timer: now() must show 29, the time asked for, and not 10,
    // the last deadline that fired.
    s.advanceBy(29);
    EXPECT_EQ(fired, (std::vector<std::string>{"a10", "b10"}));
    EXPECT_EQ(s.now(), 29);
    s.advanceTo(30);
    EXPECT_EQ(fired.back(), "c30");
    EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, TimerScheduledInsideCallbackFiresWithinTheSameAdvance)
{
    Scheduler s;
    std::vector<double> times;
    // Inside the callback now() is 10, so the new timers are due at 15 and 10. The zero delay
    // fires first although it was scheduled second, and both fall within the running advance.
    s.singleShot(10, [&] {
        times.push_back(s.now());
        s.singleShot(5, [&] { times.push_back(s.now()); });
        s.singleShot(0, [&] { times.push_back(s.now()); });
    });
    s.advanceBy(1000);
    EXPECT_EQ(times, (std::vector<double>{10, 10, 15}));
}

TEST(Scheduler, RepeatingTimerFiresEveryIntervalUntilCancelledEvenFromItself)
{
    Scheduler s;
    int ticks = 0;
    Scheduler::TimerId id = 0;
    // The callback captures id by reference because its value is known only once repeating() has
    // returned.
    id = s.repeating(500, [&] {
        if (++ticks == 3)
            s.cancel(id);
    });
    // Ticks fall at 500 and 1000; the third is due at 1500, one unit later.
    s.advanceBy(1499);
    EXPECT_EQ(ticks, 2);
    // Ends at 11499, where a timer that went on would have reached 22 ticks.
    s.advanceBy(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(s.isActive(id));
}

TEST(Scheduler, CancelledAndFractionalTimers)
{
    Scheduler s;
    std::vector<double> times;
    // A -1 in the list would show that the cancelled timer fired.
    const auto cancelled = s.singleShot(5, [&] { times.push_back(-1); });
    s.singleShot(2.5, [&] { times.push_back(s.now()); });
    s.singleShot(6.25, [&] { times.push_back(s.now()); });
    s.cancel(cancelled);
    s.cancel(cancelled); // twice is harmless
    s.advanceBy(10);
    EXPECT_EQ(times, (std::vector<double>{2.5, 6.25}));
}

TEST(Scheduler, FireNextStepsOneDeadlineAtATime)
{
    Scheduler s;
    int fired = 0;
    s.singleShot(10, [&] { ++fired; });
    s.singleShot(20, [&] { ++fired; });
    // The argument is a limit, not a target: one timer fires and the clock stands at its deadline,
    // 10, not at 100.
    EXPECT_TRUE(s.fireNext(100));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s.now(), 10);
    EXPECT_EQ(s.nextDeadline(), 20);
    // The next deadline, 20, lies beyond the limit, so nothing fires and the answer is false.
    EXPECT_FALSE(s.fireNext(15));
}

TEST(Scheduler, TheIdOfAFinishedTimerNeverReachesALaterOne)
{
    Scheduler s;
    int fired = 0;
    const auto first = s.singleShot(1, [&] { ++fired; });
    s.advanceBy(1);
    const auto second = s.singleShot(1, [&] { ++fired; });
    EXPECT_NE(first, second);
    EXPECT_FALSE(s.isActive(first));
    // A stale id may still be in someone's hands, and cancelling it must not hit the timer
    // scheduled since.
    s.cancel(first);
    EXPECT_TRUE(s.isActive(second));
    s.advanceBy(1);
    EXPECT_EQ(fired, 2);
}

TEST(Scheduler, ManyCancelledTimersLeaveTheOrderOfTheOthers)
{
    Scheduler s;
    std::vector<int> fired;
    for (int i = 0; i < 1000; ++i) {
        // Deadlines run backwards, from 1000 down to 1, so later timers are due earlier.
        const auto id = s.singleShot(1000 - i, [&fired, i] { fired.push_back(i); });
        if (i % 10 != 0)
            s.cancel(id);
    }
    EXPECT_EQ(s.pendingCount(), 100u);
    // The survivors are 0, 10, up to 990. Number 990 has deadline 1000 - 990 = 10 and is the
    // earliest.
    EXPECT_EQ(s.nextDeadline(), 10);
    s.advanceBy(1000);
    ASSERT_EQ(fired.size(), 100u);
    // The numbers fire from 990 down to 0, so the list is ascending when read from the back.
    EXPECT_TRUE(std::is_sorted(fired.rbegin(), fired.rend()));
}

// Cancelled timers leave the queue at once from wherever they stand in it; what is left must still
// fire earliest first, equal deadlines in scheduling order, whichever way the callback was given.
TEST(Scheduler, CancellingFromAnywhereInTheQueueKeepsTheOrderOfTheRest)
{
    Scheduler s;
    struct Timer {
        double deadline;
        Scheduler::TimerId id;
        bool cancelled;
    };
    std::vector<Timer> timers;
    std::vector<int> fired;
    unsigned state = 12345;
    // The comma expression first advances the state, whose unsigned overflow wraps by definition,
    // then returns a number from 0 to 999 taken from its upper bits.
    const auto nextRandom = [&state] { return state = state * 1103515245U + 12345U, (state >> 16) % 1000; };
    for (int i = 0; i < 2000; ++i) {
        // Numbers 3, 7, 11 and so on repeat the deadline before them, which guarantees ties for
        // the scheduling order to settle.
        const double deadline = i % 4 == 3 ? timers.back().deadline : nextRandom(); // some alike
        Scheduler::TimerId id = 0;
        if (i % 2 == 0)
            id = s.singleShot(deadline, [&fired, i] { fired.push_back(i); });
        else
            id = s.singleShot(deadline, Scheduler::Callback([&fired, i] { fired.push_back(i); }));
        timers.push_back(Timer{deadline, id, false});
        if (i % 3 == 1) {
            // Scales 0 to 999 to a valid index: with 8 timers, 500 gives 500 * 8 / 1000 = 4. The
            // same victim may come up twice, which is harmless.
            auto& victim = timers[nextRandom() * timers.size() / 1000];
            s.cancel(victim.id);
            victim.cancelled = true;
        }
    }
    std::vector<int> expected;
    for (int i = 0; i < static_cast<int>(timers.size()); ++i)
        if (!timers[i].cancelled)
            expected.push_back(i);
    // The sort has to be stable: expected starts in scheduling order, and equal deadlines must
    // keep it.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](int a, int b) { return timers[a].deadline < timers[b].deadline; });
    EXPECT_EQ(s.pendingCount(), expected.size());
    s.advanceBy(1000);
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(s.pendingCount(), 0u);
}

// No id the clock never handed out names a timer, whether its slot is free, taken by another
// timer, or does not exist.
TEST(Scheduler, AnIdNeverHandedOutNamesNoTimer)
{
    Scheduler s;
    int fired = 0;
    const auto first = s.singleShot(1, [&fired] { ++fired; });
    s.advanceBy(1);
    const auto second = s.singleShot(5, [&fired] { ++fired; });
    // Keeps the low 32 bits of the id, which hold the slot, and clears the upper half that tells
    // apart timers using the same slot.
    const Scheduler::TimerId slotOfSecond = second & 0xFFFFFFFFU;
    for (const Scheduler::TimerId stranger :
         {Scheduler::TimerId{0}, slotOfSecond, first + (Scheduler::TimerId{1} << 32), second + 7}) {
        EXPECT_FALSE(s.isActive(stranger)) << stranger;
        // Cancelling a stranger must do nothing; the checks after the loop show that second still
        // waits and fires.
        s.cancel(stranger);
    }
    EXPECT_TRUE(s.isActive(second));
    s.advanceBy(5);
    EXPECT_EQ(fired, 2);
}

// A timer's callback is kept in the timer itself when it is small and plain, in a std::function
// otherwise; one-shot and repeating timers must behave the same either way, cancelling themselves
// while they fire included (harmless for a one-shot, the end of a repeating one).
TEST(Scheduler, SmallAndBigCallbacksFireAndCancelThemselvesAlike)
{
    for (const bool repeating : {false, true}) {
        for (const bool big : {false, true}) {
            SCOPED_TRACE(std::string(repeating ? "repeating" : "one-shot") + (big ? ", big" : ", small"));
            Scheduler s;
            // Gathers what the callback needs behind one pointer, so that the lambda itself stays
            // small.
            struct Firing {
                Scheduler* clock;
                std::size_t cancelAt;
                std::vector<double> times;
                Scheduler::TimerId id = 0;
            } firing{&s, repeating ? 3U : 1U, {}};
            Firing* f = &firing;
            // The id is read through f at firing time, since it is stored after scheduling.
            const auto tick = [f] {
                f->times.push_back(f->clock->now());
                if (f->times.size() == f->cancelAt)
                    f->clock->cancel(f->id);
            };
            const auto schedule = [&](auto callback) {
                return repeating ? s.repeating(10, std::move(callback))
                                 : s.singleShot(10, std::move(callback));
            };
            firing.id = big ? schedule(Scheduler::Callback(tick)) : schedule(tick);
            // Logs its time negated to stand out. Its -35 after 30 shows that the clock carries on
            // once the repeating timer has cancelled itself.
            s.singleShot(35, [f] { f->times.push_back(-f->clock->now()); });
            s.advanceBy(100);
            const std::vector<double> expected =
                repeating ? std::vector<double>{10, 20, 30, -35} : std::vector<double>{10, -35};
            EXPECT_EQ(firing.times, expected);
            EXPECT_FALSE(s.isActive(firing.id));
            EXPECT_EQ(s.pendingCount(), 0U);
        }
    }
}

// A party keeps a few timers waiting while thousands come and go: the queue reuses its room over
// and over, and the order must hold through it, against a plain list of what waits, with timers
// scheduled and cancelled from inside firing ones.
TEST(Scheduler, ALongRunOfTimersComingAndGoingKeepsDeadlineThenSchedulingOrder)
{
    Scheduler s;
    struct Waiting {
        double deadline;
        int number;
        Scheduler::TimerId id;
    };
    std::vector<Waiting> model; // in scheduling order
    std::vector<int> fired;
    std::vector<int> expected;
    unsigned state = 99;
    const auto nextRandom = [&state](unsigned below) {
        return state = state * 1103515245U + 12345U, (state >> 16) % below;
    };
    int scheduled = 0;
    // Declared before schedule and assigned after it, because the two call each other.
    std::function<void(int)> fire;
    const auto schedule = [&] {
        const int number = scheduled++;
        // The delay is 0, 5, 10 or 15. These whole numbers are exact in a double, so deadlines can
        // be compared with == below.
        const double deadline = s.now() + nextRandom(4) * 5; // many alike, some at once
        model.push_back(
            Waiting{deadline, number, s.singleShot(deadline - s.now(), [&fire, number] { fire(number); })});
    };
    fire = [&](int number) {
        fired.push_back(number);
        const auto it = std::find_if(model.begin(), model.end(),
                                     [number](const Waiting& w) { return w.number == number; });
        // The firing timer leaves the model first, so it cannot be picked as a victim or counted
        // as waiting.
        model.erase(it);
        if (scheduled < 5000) {
            // Adds 0, 1 or 2 timers, about one on average, so the number waiting stays small while
            // many pass through.
            for (unsigned more = nextRandom(3); more > 0; --more)
                schedule();
            // With more than one waiting, a cancellation cannot empty the model.
            if (model.size() > 1 && nextRandom(4) == 0) {
                const auto victim = model.begin() + nextRandom(static_cast<unsigned>(model.size()));
                s.cancel(victim->id);
                model.erase(victim);
            }
        }
        // Chance can let the timers die out early; one new timer keeps the run going until 5000
        // have been scheduled.
        if (model.empty() && scheduled < 5000)
            schedule();
    };
    schedule();
    while (!model.empty()) {
        // The first of the earliest in scheduling order.
        const auto earliest =
            std::min_element(model.begin(), model.end(),
                             [](const Waiting& a, const Waiting& b) { return a.deadline < b.deadline; });
        // Noted before fireNext, because the callback changes the model and makes this iterator
        // invalid.
        expected.push_back(earliest->number);
        ASSERT_EQ(s.nextDeadline(), earliest->deadline);
        ASSERT_EQ(s.pendingCount(), model.size());
        // A limit equal to the deadline still lets the timer fire.
        ASSERT_TRUE(s.fireNext(earliest->deadline));
        ASSERT_EQ(fired.back(), expected.back());
    }
    // Guards the test itself: a run that ended early would have passed the checks above while
    // proving little.
    EXPECT_GT(fired.size(), 4000U);
    EXPECT_EQ(s.pendingCount(), 0U);
}
