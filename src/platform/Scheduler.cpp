#include "platform/Scheduler.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double MIN_REPEAT_INTERVAL_MS = 1.0;
constexpr int SLOT_BITS = 32;
constexpr std::uint64_t SLOT_MASK = (std::uint64_t{1} << SLOT_BITS) - 1;
// The queue is cleaned of cancelled entries once they outnumber the live ones by this much.
constexpr std::size_t STALE_ENTRIES_KEPT = 64;

Scheduler::TimerId idOf(std::uint32_t slot, std::uint32_t generation)
{
    return (std::uint64_t{generation} << SLOT_BITS) | slot;
}

// std::push_heap keeps the greatest first; the earliest key must come first.
template <typename Entry> bool later(const Entry& a, const Entry& b)
{
    return b.key < a.key;
}
} // namespace

Scheduler::TimerId Scheduler::singleShot(double delayMs, Callback callback)
{
    return schedule(delayMs, 0, std::move(callback));
}

Scheduler::TimerId Scheduler::repeating(double intervalMs, Callback callback)
{
    const double interval = std::max(intervalMs, MIN_REPEAT_INTERVAL_MS);
    return schedule(interval, interval, std::move(callback));
}

Scheduler::TimerId Scheduler::schedule(double delayMs, double interval, Callback callback)
{
    std::uint32_t index = 0;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.callback = std::move(callback);
    slot.interval = interval;
    slot.active = true;
    ++slot.generation;
    const TimerId id = idOf(index, slot.generation);
    enqueue(index, Key{now_ + std::max(delayMs, 0.0), nextSequence_++});
    notifyScheduleChanged();
    return id;
}

void Scheduler::enqueue(std::uint32_t slot, Key key)
{
    slots_[slot].sequence = key.sequence;
    slots_[slot].queued = true;
    ++queued_;
    queue_.push_back(Entry{key, slot});
    std::push_heap(queue_.begin(), queue_.end(), later<Entry>);
}

void Scheduler::release(std::uint32_t index)
{
    Slot& slot = slots_[index];
    if (slot.queued)
        --queued_;
    slot.queued = false;
    slot.active = false;
    slot.callback = nullptr;
    freeSlots_.push_back(index);
}

Scheduler::Slot* Scheduler::find(TimerId id)
{
    const auto index = static_cast<std::size_t>(id & SLOT_MASK);
    if (index >= slots_.size())
        return nullptr;
    Slot& slot = slots_[index];
    return slot.active && idOf(static_cast<std::uint32_t>(index), slot.generation) == id ? &slot : nullptr;
}

const Scheduler::Slot* Scheduler::find(TimerId id) const
{
    return const_cast<Scheduler*>(this)->find(id);
}

bool Scheduler::isLive(const Entry& entry) const
{
    const Slot& slot = slots_[entry.slot];
    return slot.queued && slot.sequence == entry.key.sequence;
}

// Keeps the first entry of the queue a live one, and the queue from filling up with dead ones.
void Scheduler::dropCancelledEntries()
{
    if (queue_.size() > 2 * queued_ + STALE_ENTRIES_KEPT) {
        std::erase_if(queue_, [this](const Entry& entry) { return !isLive(entry); });
        std::make_heap(queue_.begin(), queue_.end(), later<Entry>);
    }
    while (!queue_.empty() && !isLive(queue_.front())) {
        std::pop_heap(queue_.begin(), queue_.end(), later<Entry>);
        queue_.pop_back();
    }
}

void Scheduler::cancel(TimerId id)
{
    if (find(id) == nullptr)
        return;
    release(static_cast<std::uint32_t>(id & SLOT_MASK));
    dropCancelledEntries();
    notifyScheduleChanged();
}

bool Scheduler::isActive(TimerId id) const
{
    return find(id) != nullptr;
}

std::optional<double> Scheduler::nextDeadline() const
{
    if (queue_.empty())
        return std::nullopt;
    return queue_.front().key.deadline;
}

bool Scheduler::fireNext(double targetMs)
{
    if (queue_.empty() || queue_.front().key.deadline > targetMs)
        return false;
    const Entry first = queue_.front();
    std::pop_heap(queue_.begin(), queue_.end(), later<Entry>);
    queue_.pop_back();
    slots_[first.slot].queued = false;
    --queued_;
    const TimerId id = idOf(first.slot, slots_[first.slot].generation);
    dropCancelledEntries();
    if (first.key.deadline > now_)
        setNow(first.key.deadline);
    // The time observers run first, and one may have cancelled this very timer (a tween that
    // takes over cancels the end of the one it replaces).
    Slot* timer = find(id);
    if (timer == nullptr) {
        notifyScheduleChanged();
        return true;
    }
    // The callback may cancel its own timer or schedule new ones while it runs.
    Callback callback;
    if (timer->interval > 0) {
        callback = timer->callback;
        enqueue(first.slot, Key{first.key.deadline + timer->interval, nextSequence_++});
    } else {
        callback = std::move(timer->callback);
        release(first.slot);
    }
    callback();
    notifyScheduleChanged();
    return true;
}

void Scheduler::advanceTo(double targetMs)
{
    while (fireNext(targetMs)) {
    }
    if (targetMs > now_)
        setNow(targetMs);
}

void Scheduler::setNow(double t)
{
    now_ = t;
    for (const auto& observer : observers_)
        observer(now_);
}

void Scheduler::notifyScheduleChanged()
{
    if (onScheduleChanged_)
        onScheduleChanged_();
}

} // namespace platform
