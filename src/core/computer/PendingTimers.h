// The one-shot timers an agent has asked for and not yet seen fire, so that an agent that goes
// away takes its timers with it.
#pragma once

#include "platform/Scheduler.h"

#include <set>

namespace tarvel {

class PendingTimers {
public:
    explicit PendingTimers(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    PendingTimers(const PendingTimers&) = delete;
    PendingTimers& operator=(const PendingTimers&) = delete;
    ~PendingTimers();

    void singleShot(double delayMs, platform::Scheduler::Callback callback);
    std::size_t count() const { return ids_.size(); }

private:
    platform::Scheduler& scheduler_;
    std::set<platform::Scheduler::TimerId> ids_;
};

}  // namespace tarvel
