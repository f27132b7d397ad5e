// The one virtual clock of a table: one-shot and repeating timers on virtual milliseconds.
// Tests and the simulation advance it by hand; the app advances it from a real clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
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
    std::size_t pendingCount() const { return byDeadline_.size(); }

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
    struct Timer {
        Callback callback;
        double interval = 0;  // 0 for one-shot timers
        Key key;
    };

    TimerId schedule(double delayMs, double interval, Callback callback);
    void setNow(double t);
    void notifyScheduleChanged();

    double now_ = 0;
    std::uint64_t nextSequence_ = 0;
    TimerId nextId_ = 1;
    std::map<Key, TimerId> byDeadline_;
    std::unordered_map<TimerId, Timer> timers_;
    std::vector<TimeObserver> observers_;
    std::function<void()> onScheduleChanged_;
};

}  // namespace platform
