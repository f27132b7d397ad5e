#include "platform/TimerQueue.h"

#include <algorithm>

namespace platform {

void TimerQueue::push(const Entry& entry)
{
    if (end_ == entries_.size()) [[unlikely]]
        makeRoom();
    // Only a strictly later deadline moves aside: among equal deadlines the newest stays last.
    std::size_t at = end_++;
    while (at > first_ && entry.deadline < entries_[at - 1].deadline) {
        entries_[at] = entries_[at - 1];
        --at;
    }
    entries_[at] = entry;
}

void TimerQueue::makeRoom()
{
    // The fired entries before the first make the room when they are at least half the run.
    if (first_ >= FIRED_KEPT && 2 * first_ >= end_) {
        std::copy(entries_.begin() + static_cast<std::ptrdiff_t>(first_),
                  entries_.begin() + static_cast<std::ptrdiff_t>(end_), entries_.begin());
        end_ -= first_;
        first_ = 0;
        return;
    }
    entries_.resize(2 * entries_.size() + 1);
}

void TimerQueue::remove(Timer timer)
{
    // Only cancelled timers come here, and few wait at a time: looking for the timer is cheaper
    // than keeping, for every timer, where it stands.
    const auto begin = entries_.begin() + static_cast<std::ptrdiff_t>(first_);
    const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(end_);
    const auto at = std::find_if(begin, end, [timer](const Entry& entry) { return entry.timer == timer; });
    if (at == end)
        return;
    std::copy(at + 1, end, at);
    --end_;
    restartWhenEmpty();
}

} // namespace platform
