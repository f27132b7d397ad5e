// The timers waiting to fire, earliest deadline first and equal deadlines in the order they were
// scheduled. A binary heap that knows where each timer stands in it, so that a cancelled timer
// leaves at once instead of lying in the way until its moment comes.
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

    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }
    // The earliest; only when not empty.
    const Entry& front() const { return heap_.front(); }
    bool contains(Timer timer) const { return timer < position_.size() && position_[timer] != ABSENT; }

    // A timer is in the queue at most once.
    void push(const Entry& entry);
    // Takes out the earliest; only when not empty.
    Entry pop();
    // Takes the timer out wherever it stands; one that is not in the queue is left alone.
    void remove(Timer timer);

private:
    static constexpr std::uint32_t ABSENT = std::numeric_limits<std::uint32_t>::max();

    static bool earlier(const Entry& a, const Entry& b)
    {
        return a.deadline < b.deadline || (a.deadline == b.deadline && a.sequence < b.sequence);
    }
    void put(std::size_t at, const Entry& entry)
    {
        heap_[at] = entry;
        position_[entry.timer] = static_cast<std::uint32_t>(at);
    }
    // Puts the entry in the hole at `at`, moving it towards the front or the back as it belongs.
    void siftUp(std::size_t at, const Entry& entry);
    void siftDown(std::size_t at, const Entry& entry);

    std::vector<Entry> heap_;
    std::vector<std::uint32_t> position_; // by timer: where it stands in heap_, or ABSENT
};

} // namespace platform
