#include "platform/TimerQueue.h"

namespace platform {

void TimerQueue::push(const Entry& entry)
{
    if (first_ >= FIRED_KEPT && 2 * first_ >= entries_.size()) {
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
    // Only a strictly later deadline moves aside: among equal deadlines the newest stays last.
    entries_.push_back(entry);
    std::size_t at = entries_.size() - 1;
    while (at > first_ && entry.deadline < entries_[at - 1].deadline) {
        entries_[at] = entries_[at - 1];
        --at;
    }
    entries_[at] = entry;
}

void TimerQueue::remove(Timer timer)
{
    // Only cancelled timers come here, and few wait at a time: looking for the timer is cheaper
    // than keeping, for every timer, where it stands.
    for (std::size_t at = first_; at < entries_.size(); ++at) {
        if (entries_[at].timer != timer)
            continue;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        restartWhenEmpty();
        return;
    }
}

} // namespace platform
