#include "platform/TimerQueue.h"

#include <algorithm>

namespace platform {

void TimerQueue::push(const Entry& entry)
{
    if (entry.timer >= keys_.size())
        keys_.resize(entry.timer + std::size_t{1});
    keys_[entry.timer] = Key{entry.deadline, entry.sequence};
    if (first_ >= FIRED_KEPT && 2 * first_ >= entries_.size()) {
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(first_));
        first_ = 0;
    }
    const auto begin = entries_.begin() + static_cast<std::ptrdiff_t>(first_);
    auto at = entries_.end();
    while (at != begin && earlier(entry, *(at - 1)))
        --at;
    entries_.insert(at, entry);
}

TimerQueue::Entry TimerQueue::pop()
{
    const Entry earliest = entries_[first_++];
    keys_[earliest.timer].sequence = NOT_QUEUED;
    if (empty()) {
        entries_.clear();
        first_ = 0;
    }
    return earliest;
}

void TimerQueue::remove(Timer timer)
{
    if (!contains(timer))
        return;
    Key& key = keys_[timer];
    const auto at = std::lower_bound(entries_.begin() + static_cast<std::ptrdiff_t>(first_), entries_.end(), key,
                                     [](const Entry& entry, const Key& k) { return earlier(entry, k); });
    entries_.erase(at);
    key.sequence = NOT_QUEUED;
    if (empty()) {
        entries_.clear();
        first_ = 0;
    }
}

} // namespace platform
