// The one-shot timers an agent has asked for and not yet seen fire, so that an agent that goes
// away takes its timers with it.
#pragma once

#include "platform/Scheduler.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace tarvel {

class PendingTimers {
public:
    explicit PendingTimers(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    PendingTimers(const PendingTimers&) = delete;
    PendingTimers& operator=(const PendingTimers&) = delete;
    ~PendingTimers();

    // The callback goes to the clock as it is (a small one is kept in the timer itself); only its
    // timer's id is kept here.
    template <typename F> void singleShot(double delayMs, F&& callback)
    {
        keep(scheduler_.singleShot(delayMs, std::forward<F>(callback)));
    }
    std::size_t count() const;

private:
    // An agent has one or two timers waiting at a time, so a new one takes the place of one that
    // has fired.
    void keep(platform::Scheduler::TimerId id);

    platform::Scheduler& scheduler_;
    std::vector<platform::Scheduler::TimerId> ids_;
};

} // namespace tarvel
