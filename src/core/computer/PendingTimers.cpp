#include "computer/PendingTimers.h"

#include <algorithm>

namespace tarvel {

PendingTimers::~PendingTimers()
{
    // The ids of fired timers are still here; cancelling them does nothing.
    for (const platform::Scheduler::TimerId id : ids_)
        scheduler_.cancel(id);
}

std::size_t PendingTimers::count() const
{
    return static_cast<std::size_t>(
        std::count_if(ids_.begin(), ids_.end(),
                      [this](platform::Scheduler::TimerId id) { return scheduler_.isActive(id); }));
}

void PendingTimers::keep(platform::Scheduler::TimerId id)
{
    for (platform::Scheduler::TimerId& kept : ids_) {
        if (!scheduler_.isActive(kept)) {
            kept = id;
            return;
        }
    }
    ids_.push_back(id);
}

} // namespace tarvel
