// The timers waiting to fire, earliest deadline first and equal deadlines in the order they were
// pushed. A table has about a dozen waiting at a time and a new one mostly comes last, so they
// are kept sorted in one run: firing takes the first, pushing looks from the back, and a
// cancelled timer leaves at once instead of lying in the way until its moment comes.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class TimerQueue {
public:
    using Timer = std::uint32_t;
    struct Entry {
        double deadline;
        Timer timer;
    };

    bool empty() const { return first_ == end_; }
    std::size_t size() const { return end_ - first_; }
    // The earliest; only when not empty.
    const Entry& front() const { return entries_[first_]; }

    // Comes after every timer already waiting with the same deadline. A timer is in the queue at
    // most once.
    void push(const Entry& entry);
    // Takes out the earliest; only when not empty.
    Entry pop()
    {
        const Entry earliest = entries_[first_++];
        restartWhenEmpty();
        return earliest;
    }
    // Takes the timer out wherever it stands; one that is not in the queue is left alone.
    void remove(Timer timer);

private:
    // Fired entries are dropped from the front of the run, when it is full, once there are this many.
    static constexpr std::size_t FIRED_KEPT = 32;

    void makeRoom();
    void restartWhenEmpty()
    {
        if (empty())
            first_ = end_ = 0;
    }

    // Sorted, earliest first, from first_ to end_; before first_ they have fired, from end_ on the
    // room is free.
    std::vector<Entry> entries_;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
};

} // namespace platform
