/*
 * Runs callbacks in order of deadline on a clock that moves only when told to. A timer is a slot
 * with its task and a queue entry with its deadline. Its id joins the slot number to the slot's
 * generation, which changes on release, so an old id does not match the slot's next user.
 * Advancing fires the due timers one by one, then moves the clock to the target.
 */
#include "platform/Scheduler.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double MIN_REPEAT_INTERVAL_MS = 1.0;
} // namespace

Scheduler::TimerId Scheduler::singleShot(double delayMs, Callback callback)
{
    // Interval 0 marks a timer that fires once.
    const std::uint32_t slot = claimSlot(0);
    slots_[slot].task.assign(std::move(callback));
    return enqueue(slot, delayMs);
}

Scheduler::TimerId Scheduler::outsideSingleShotAt(double deadlineMs, Callback callback)
{
    const std::uint32_t slot = claimSlot(0);
    slots_[slot].task.assign(std::move(callback));
    slots_[slot].outside = true;
    return enqueueAt(slot, std::max(deadlineMs, now_));
}

Scheduler::TimerId Scheduler::repeating(double intervalMs, Callback callback)
{
    const std::uint32_t slot = claimSlot(repeatInterval(intervalMs));
    slots_[slot].task.assign(std::move(callback));
    return enqueue(slot, slots_[slot].interval);
}

double Scheduler::repeatInterval(double intervalMs)
{
    // With an interval of zero a repeating timer would count as a single shot.
    return std::max(intervalMs, MIN_REPEAT_INTERVAL_MS);
}

void Scheduler::addSlot()
{
    firstFree_ = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
}

Scheduler::TimerId Scheduler::enqueue(std::uint32_t slot, double delayMs)
{
    return enqueueAt(slot, now_ + std::max(delayMs, 0.0));
}

Scheduler::TimerId Scheduler::enqueueAt(std::uint32_t slot, double deadlineMs)
{
    queue_.push(TimerQueue::Entry{deadlineMs, slot});
    notifyScheduleChanged();
    return (TimerId{slots_[slot].generation} << SLOT_BITS) | slot;
}

void Scheduler::release(std::uint32_t index)
{
    Slot& slot = slots_[index];
    ++slot.generation;
    slot.task.clear();
    slot.nextFree = firstFree_;
    firstFree_ = index;
}

void Scheduler::cancel(TimerId id)
{
    if (find(id) == nullptr)
        return;
    const auto slot = static_cast<std::uint32_t>(id & SLOT_MASK);
    queue_.remove(slot);
    release(slot);
    notifyScheduleChanged();
}

bool Scheduler::fireNext(double targetMs)
{
    if (queue_.empty() || queue_.front().deadline > targetMs)
        return false;
    const TimerQueue::Entry first = queue_.pop();
    const std::uint32_t generation = slots_[first.timer].generation;
    // Timers sharing a deadline move the clock once, so observers hear of that time once.
    if (first.deadline > now_)
        setNow(first.deadline);
    // The time observers run first, and one may have cancelled this very timer (a tween that
    // takes over cancels the end of the one it replaces), or even let a new timer take its slot.
    Slot& timer = slots_[first.timer];
    // This entry is used up, but true keeps the caller looking for other due timers.
    if (timer.generation != generation) {
        notifyScheduleChanged();
        return true;
    }
    // The task runs from here: it may cancel its own timer or schedule new ones, which may move
    // the slots.
    const bool counted = !timer.outside;
    if (timer.interval > 0) {
        const TimerTask task = timer.task;
        // Queued before the task runs, so the task can cancel the next firing. Counting from the
        // deadline avoids drift: due at 250 with interval 100, it is next due at 350.
        queue_.push(TimerQueue::Entry{first.deadline + timer.interval, first.timer});
        task();
    } else {
        const TimerTask task = std::move(timer.task);
        // Freed first, so the task may reuse this slot for a new timer.
        release(first.timer);
        task();
    }
    if (counted)
        ++firedAtNow_;
    notifyScheduleChanged();
    return true;
}

void Scheduler::advanceTo(double targetMs)
{
    while (fireNext(targetMs)) {
    }
    // Skipped when the last firing already reached the target, which keeps the count of firings at
    // this time.
    if (targetMs > now_)
        setNow(targetMs);
}

void Scheduler::setNow(double t)
{
    now_ = t;
    firedAtNow_ = 0;
    for (const auto& observer : observers_)
        observer(now_);
}

} // namespace platform
