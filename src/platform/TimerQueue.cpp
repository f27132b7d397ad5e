#include "platform/TimerQueue.h"

namespace platform {

void TimerQueue::push(const Entry& entry)
{
    if (entry.timer >= position_.size())
        position_.resize(entry.timer + std::size_t{1}, ABSENT);
    heap_.push_back(entry);
    siftUp(heap_.size() - 1, entry);
}

TimerQueue::Entry TimerQueue::pop()
{
    const Entry first = heap_.front();
    position_[first.timer] = ABSENT;
    const Entry last = heap_.back();
    heap_.pop_back();
    if (heap_.empty())
        return first;
    // The hole at the front sinks to the bottom along the earlier child, and the last entry, which
    // came from the bottom, rises into it from there: one comparison a level on the way down.
    const std::size_t count = heap_.size();
    std::size_t at = 0;
    for (std::size_t child = 1; child < count; child = 2 * at + 1) {
        if (child + 1 < count && earlier(heap_[child + 1], heap_[child]))
            ++child;
        put(at, heap_[child]);
        at = child;
    }
    siftUp(at, last);
    return first;
}

void TimerQueue::remove(Timer timer)
{
    if (!contains(timer))
        return;
    const std::size_t at = position_[timer];
    position_[timer] = ABSENT;
    const Entry last = heap_.back();
    heap_.pop_back();
    if (at == heap_.size())
        return;
    if (at > 0 && earlier(last, heap_[(at - 1) / 2]))
        siftUp(at, last);
    else
        siftDown(at, last);
}

void TimerQueue::siftUp(std::size_t at, const Entry& entry)
{
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!earlier(entry, heap_[parent]))
            break;
        put(at, heap_[parent]);
        at = parent;
    }
    put(at, entry);
}

void TimerQueue::siftDown(std::size_t at, const Entry& entry)
{
    const std::size_t count = heap_.size();
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= count)
            break;
        if (child + 1 < count && earlier(heap_[child + 1], heap_[child]))
            ++child;
        if (!earlier(heap_[child], entry))
            break;
        put(at, heap_[child]);
        at = child;
    }
    put(at, entry);
}

} // namespace platform
