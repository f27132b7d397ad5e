// The one virtual clock of a table: one-shot and repeating timers on virtual milliseconds.
// Tests and the simulation advance it by hand; the app advances it from a real clock.
#pragma once

#include "platform/TimerQueue.h"
#include "platform/TimerTask.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

class Scheduler {
public:
    using TimerId = std::uint64_t;
    using Callback = std::function<void()>;
    // Runs whenever virtual time moves, before the timers due at that moment fire.
    using TimeObserver = std::function<void(double nowMs)>;
    using ObserverTask = InPlaceTask<double>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    double now() const { return now_; }

    // Fires once, delayMs after now (a negative delay counts as 0). Arguments are captured by the callback.
    TimerId singleShot(double delayMs, Callback callback);
    // The same for a small lambda that copies as plain bytes, such as [this]: the timer keeps it itself.
    template <typename F>
    requires TimerTask::fitsInPlace<std::decay_t<F>> TimerId singleShot(double delayMs, F&& callback)
    {
        const std::uint32_t slot = claimSlot(0);
        slots_[slot].task.emplace(static_cast<const std::decay_t<F>&>(callback));
        return enqueue(slot, delayMs);
    }
    // Fires every intervalMs (at least 1 ms) until cancelled; the first time intervalMs from now.
    TimerId repeating(double intervalMs, Callback callback);
    template <typename F>
    requires TimerTask::fitsInPlace<std::decay_t<F>> TimerId repeating(double intervalMs, F&& callback)
    {
        const std::uint32_t slot = claimSlot(repeatInterval(intervalMs));
        slots_[slot].task.emplace(static_cast<const std::decay_t<F>&>(callback));
        return enqueue(slot, slots_[slot].interval);
    }
    // Fires once at the given moment (now, if that has passed), like singleShot, but belongs to
    // no table: whoever watches the table from outside (the simulated human) keeps it, and
    // firedAtNow does not count it.
    TimerId outsideSingleShotAt(double deadlineMs, Callback callback);
    // Cancelling an unknown or finished timer does nothing; a timer may cancel itself while it fires.
    void cancel(TimerId id);
    bool isActive(TimerId id) const { return find(id) != nullptr; }

    // Fires every timer due up to and including the target time, in deadline order; equal
    // deadlines fire in the order they were scheduled. A timer scheduled from a callback for a
    // moment inside the advance also fires within it.
    void advanceTo(double targetMs);
    void advanceBy(double ms) { advanceTo(now_ + ms); }
    // Fires only the earliest timer, if it is due at or before targetMs (timers due at the same
    // moment come one a call, in the order they were scheduled); false when none was due. Used by
    // step-bounded simulations.
    bool fireNext(double targetMs);
    // Moves the clock on to targetMs without firing anything; what is due by then waits for the
    // next advance, in its order. A replay puts an input between timers due at the same moment.
    void jumpTo(double targetMs)
    {
        if (targetMs > now_)
            setNow(targetMs);
    }
    // How many of the table's timers have fired at this very moment, since the clock last moved.
    // With the time, it tells where among timers due at the same moment something happened.
    std::uint64_t firedAtNow() const { return firedAtNow_; }

    std::optional<double> nextDeadline() const
    {
        if (queue_.empty())
            return std::nullopt;
        return queue_.front().deadline;
    }
    std::size_t pendingCount() const { return queue_.size(); }

    void addTimeObserver(TimeObserver observer) { observers_.emplace_back().assign(std::move(observer)); }
    // The same for a small lambda that copies as plain bytes, such as [this].
    template <typename F>
    requires ObserverTask::fitsInPlace<std::decay_t<F>>
    void addTimeObserver(F&& observer)
    {
        observers_.emplace_back().emplace(static_cast<const std::decay_t<F>&>(observer));
    }
    // Called whenever the earliest deadline may have changed; the app re-arms its real timer.
    void setOnScheduleChanged(std::function<void()> callback) { onScheduleChanged_ = std::move(callback); }
    // For what the app waits for besides the timers: the first move to start without a timer of
    // its own still wants frames drawn.
    void scheduleChanged() { notifyScheduleChanged(); }

private:
    // A timer lives in a slot that the next timer reuses once it is done, so a game's hundreds of
    // timers need no memory of their own. The generation counts up when the slot is taken and
    // again when it is let go, so it is odd exactly while the slot holds a timer; the id names the
    // slot and its generation, so the id of a finished timer never reaches the one that reuses it.
    struct Slot {
        TimerTask task;
        double interval = 0; // 0 for one-shot timers
        bool outside = false;
        std::uint32_t generation = 0;
        std::uint32_t nextFree = NO_SLOT;
    };
    static constexpr std::uint32_t NO_SLOT = 0xFFFFFFFF;
    static constexpr int SLOT_BITS = 32;
    static constexpr std::uint64_t SLOT_MASK = (std::uint64_t{1} << SLOT_BITS) - 1;

    static double repeatInterval(double intervalMs);
    // A free slot for a new timer, whose task the caller then sets before it is enqueued.
    std::uint32_t claimSlot(double interval)
    {
        if (firstFree_ == NO_SLOT)
            addSlot();
        const std::uint32_t index = firstFree_;
        Slot& slot = slots_[index];
        firstFree_ = slot.nextFree;
        slot.interval = interval;
        slot.outside = false;
        ++slot.generation;
        return index;
    }
    void addSlot();
    TimerId enqueue(std::uint32_t slot, double delayMs);
    TimerId enqueueAt(std::uint32_t slot, double deadlineMs);
    void release(std::uint32_t slot);
    const Slot* find(TimerId id) const
    {
        const auto index = static_cast<std::size_t>(id & SLOT_MASK);
        if (index >= slots_.size())
            return nullptr;
        const Slot& slot = slots_[index];
        // A free slot's generation is even; an id never carries an even one.
        const bool holdsTimer = (slot.generation & 1U) != 0;
        return holdsTimer && slot.generation == (id >> SLOT_BITS) ? &slot : nullptr;
    }
    void setNow(double t);
    void notifyScheduleChanged()
    {
        if (onScheduleChanged_)
            onScheduleChanged_();
    }

    double now_ = 0;
    std::uint64_t firedAtNow_ = 0;
    std::vector<Slot> slots_;
    std::uint32_t firstFree_ = NO_SLOT;
    TimerQueue queue_; // the timers waiting, by slot
    std::vector<ObserverTask> observers_;
    std::function<void()> onScheduleChanged_;
};

} // namespace platform
