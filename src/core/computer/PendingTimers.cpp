#include "computer/PendingTimers.h"

#include <memory>

namespace tarvel {

PendingTimers::~PendingTimers()
{
    for (const auto id : ids_)
        scheduler_.cancel(id);
}

void PendingTimers::singleShot(double delayMs, platform::Scheduler::Callback callback)
{
    // The id is known only once scheduled; the timer never fires before that.
    auto id = std::make_shared<platform::Scheduler::TimerId>(0);
    *id = scheduler_.singleShot(delayMs, [this, id, callback = std::move(callback)] {
        ids_.erase(*id);
        callback();
    });
    ids_.insert(*id);
}

}  // namespace tarvel
