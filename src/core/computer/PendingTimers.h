// The one-shot timers an agent has asked for and not yet seen fire, so that an agent that goes
// away takes its timers with it.
#pragma once

#include "platform/Scheduler.h"

#include <cstdint>
#include <vector>

namespace tarvel {

class PendingTimers {
public:
    explicit PendingTimers(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    PendingTimers(const PendingTimers&) = delete;
    PendingTimers& operator=(const PendingTimers&) = delete;
    ~PendingTimers();

    void singleShot(double delayMs, platform::Scheduler::Callback callback);
    std::size_t count() const { return pending_.size(); }

private:
    // The callbacks are kept here, so the scheduler's own is small: it names the timer.
    struct Pending {
        std::uint64_t number;
        platform::Scheduler::TimerId id;
        platform::Scheduler::Callback callback;
    };
    void fire(std::uint64_t number);

    platform::Scheduler& scheduler_;
    std::vector<Pending> pending_;
    std::uint64_t nextNumber_ = 0;
};

}  // namespace tarvel
