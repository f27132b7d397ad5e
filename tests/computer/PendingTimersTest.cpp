// An agent's timers go away with it; those of the agents that stay fire as they were asked.
#include "computer/PendingTimers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Scheduler;
using tarvel::PendingTimers;

namespace {

struct Agent {
    explicit Agent(Scheduler& clock, std::vector<std::string>& heard) : timers(clock), heard(heard) {}
    // A small callback is kept in the clock's timer itself, a big one in a std::function: both must
    // go away with the agent.
    void askSmall(double ms, int number)
    {
        timers.singleShot(ms, [this, number] { heard.push_back("small " + std::to_string(number)); });
    }
    void askBig(double ms, const std::string& word)
    {
        timers.singleShot(ms, [this, word] { heard.push_back("big " + word); });
    }
    PendingTimers timers;
    std::vector<std::string>& heard;
};

TEST(PendingTimers, AnAgentThatGoesAwayTakesItsTimersWithItAndLeavesTheOthers)
{
    Scheduler clock;
    std::vector<std::string> heard;
    auto leaving = std::make_unique<Agent>(clock, heard);
    Agent staying(clock, heard);
    leaving->askSmall(10, 1);
    leaving->askBig(20, "gone");
    staying.askSmall(10, 2);
    staying.askBig(20, "kept");
    clock.advanceBy(5);
    leaving.reset();
    EXPECT_EQ(clock.pendingCount(), 2U);
    clock.advanceBy(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"small 2", "big kept"}));
}

TEST(PendingTimers, CountsWhatHasNotFiredYetAndATimerAskedForWhileFiring)
{
    Scheduler clock;
    std::vector<std::string> heard;
    Agent agent(clock, heard);
    std::size_t countWhileFiring = 99;
    agent.timers.singleShot(10, [&] {
        countWhileFiring = agent.timers.count();
        agent.askSmall(10, 3);
    });
    agent.askBig(15, "second");
    EXPECT_EQ(agent.timers.count(), 2U);
    clock.advanceBy(10);
    EXPECT_EQ(countWhileFiring, 1U); // the firing one no longer counts
    EXPECT_EQ(agent.timers.count(), 2U);
    clock.advanceBy(10);
    EXPECT_EQ(agent.timers.count(), 0U);
    EXPECT_EQ(heard, (std::vector<std::string>{"big second", "small 3"}));
}

// An agent asks for timers again and again over a party: the ones that fired do not pile up, and
// going away after many of them still cancels only the one that waits.
TEST(PendingTimers, ManyFiredTimersLeaveOnlyTheWaitingOneToCancel)
{
    Scheduler clock;
    std::vector<std::string> heard;
    auto agent = std::make_unique<Agent>(clock, heard);
    int otherFired = 0;
    for (int i = 0; i < 1000; ++i) {
        agent->askSmall(1, i);
        clock.singleShot(1, [&otherFired] { ++otherFired; }); // takes the slot the agent's timer leaves
        clock.advanceBy(1);
    }
    agent->askSmall(1, -1);
    clock.singleShot(1, [&otherFired] { ++otherFired; });
    agent.reset();
    clock.advanceBy(1);
    EXPECT_EQ(heard.size(), 1000U);
    EXPECT_EQ(heard.back(), "small 999");
    EXPECT_EQ(otherFired, 1001);
}

} // namespace
