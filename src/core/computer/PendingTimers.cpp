#include "computer/PendingTimers.h"

#include <algorithm>

namespace tarvel {

PendingTimers::~PendingTimers()
{
    for (const Pending& timer : pending_)
        scheduler_.cancel(timer.id);
}

void PendingTimers::singleShot(double delayMs, platform::Scheduler::Callback callback)
{
    // The id is known only once scheduled; the timer never fires before that.
    const std::uint64_t number = nextNumber_++;
    const auto id = scheduler_.singleShot(delayMs, [this, number] { fire(number); });
    pending_.push_back(Pending{number, id, std::move(callback)});
}

void PendingTimers::fire(std::uint64_t number)
{
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [number](const Pending& timer) { return timer.number == number; });
    if (it == pending_.end())
        return;
    const platform::Scheduler::Callback callback = std::move(it->callback);
    pending_.erase(it);
    callback();
}

}  // namespace tarvel
