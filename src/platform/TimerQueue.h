// The timers waiting to fire, earliest deadline first and equal deadlines in the order they were
// scheduled. A table has about a dozen waiting at a time and a new one mostly comes last, so they
// are kept sorted in one run: firing takes the first, scheduling looks from the back, and a
// cancelled timer leaves at once instead of lying in the way until its moment comes.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class TimerQueue {
public:
    using Timer = std::uint32_t;
    struct Entry {
        double deadline;
        std::uint64_t sequence; // the order of scheduling, among equal deadlines
        Timer timer;
    };

    bool empty() const { return first_ == entries_.size(); }
    std::size_t size() const { return entries_.size() - first_; }
    // The earliest; only when not empty.
    const Entry& front() const { return entries_[first_]; }
    bool contains(Timer timer) const { return timer < keys_.size() && keys_[timer].sequence != NOT_QUEUED; }

    // A timer is in the queue at most once.
    void push(const Entry& entry);
    // Takes out the earliest; only when not empty.
    Entry pop();
    // Takes the timer out wherever it stands; one that is not in the queue is left alone.
    void remove(Timer timer);

private:
    static constexpr std::uint64_t NOT_QUEUED = std::numeric_limits<std::uint64_t>::max();
    // Fired entries are dropped from the front of the run once there are this many.
    static constexpr std::size_t FIRED_KEPT = 32;

    struct Key {
        double deadline = 0;
        std::uint64_t sequence = NOT_QUEUED;
    };
    template <typename A, typename B> static bool earlier(const A& a, const B& b)
    {
        return a.deadline < b.deadline || (a.deadline == b.deadline && a.sequence < b.sequence);
    }

    std::vector<Entry> entries_; // sorted, earliest first, from first_ on; before it they have fired
    std::size_t first_ = 0;
    std::vector<Key> keys_; // by timer: where it stands in the order, or NOT_QUEUED
};

} // namespace platform
