// The one virtual clock of a table: one-shot and repeating timers on virtual milliseconds.
// Tests and the simulation advance it by hand; the app advances it from a real clock.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Scheduler {
public:
    using TimerId = std::uint64_t;
    using Callback = std::function<void()>;
    // Runs whenever virtual time moves, before the timers due at that moment fire.
    using TimeObserver = std::function<void(double nowMs)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    double now() const { return now_; }

    // Fires once, delayMs after now (a negative delay counts as 0). Arguments are captured by the callback.
    TimerId singleShot(double delayMs, Callback callback);
    // Fires every intervalMs (at least 1 ms) until cancelled; the first time intervalMs from now.
    TimerId repeating(double intervalMs, Callback callback);
    // Cancelling an unknown or finished timer does nothing; a timer may cancel itself while it fires.
    void cancel(TimerId id);
    bool isActive(TimerId id) const;

    // Fires every timer due up to and including the target time, in deadline order; equal
    // deadlines fire in the order they were scheduled. A timer scheduled from a callback for a
    // moment inside the advance also fires within it.
    void advanceTo(double targetMs);
    void advanceBy(double ms) { advanceTo(now_ + ms); }
    // Fires only the earliest due timer (with everything due at the same moment in order) if it is
    // at or before targetMs; returns false when nothing was due. Used by step-bounded simulations.
    bool fireNext(double targetMs);

    std::optional<double> nextDeadline() const;
    std::size_t pendingCount() const { return queued_; }

    void addTimeObserver(TimeObserver observer) { observers_.push_back(std::move(observer)); }
    // Called whenever the earliest deadline may have changed; the app re-arms its real timer.
    void setOnScheduleChanged(std::function<void()> callback) { onScheduleChanged_ = std::move(callback); }

private:
    struct Key {
        double deadline;
        std::uint64_t sequence;
        bool operator<(const Key& other) const
        {
            return deadline < other.deadline || (deadline == other.deadline && sequence < other.sequence);
        }
    };
    // A timer lives in a slot that the next timer reuses once it is done, so a game's hundreds of
    // timers need no memory of their own; the id names the slot and its generation, so the id of
    // a finished timer never reaches the one that reuses its slot.
    struct Slot {
        Callback callback;
        double interval = 0;        // 0 for one-shot timers
        std::uint64_t sequence = 0; // of the timer's entry in the queue
        std::uint32_t generation = 0;
        bool active = false;
        bool queued = false; // false while it fires and after it is cancelled
    };
    // The queue is a heap, earliest first; a cancelled timer's entry stays until it comes up.
    struct Entry {
        Key key;
        std::uint32_t slot;
    };

    TimerId schedule(double delayMs, double interval, Callback callback);
    void enqueue(std::uint32_t slot, Key key);
    void release(std::uint32_t slot);
    Slot* find(TimerId id);
    const Slot* find(TimerId id) const;
    bool isLive(const Entry& entry) const;
    void dropCancelledEntries();
    void setNow(double t);
    void notifyScheduleChanged();

    double now_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Entry> queue_;
    std::size_t queued_ = 0;
    std::vector<TimeObserver> observers_;
    std::function<void()> onScheduleChanged_;
};

} // namespace platform
