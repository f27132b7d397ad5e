#include "platform/Scheduler.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double MIN_REPEAT_INTERVAL_MS = 1.0;
}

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
    const TimerId id = nextId_++;
    const Key key{now_ + std::max(delayMs, 0.0), nextSequence_++};
    timers_.emplace(id, Timer{std::move(callback), interval, key});
    byDeadline_.emplace(key, id);
    notifyScheduleChanged();
    return id;
}

void Scheduler::cancel(TimerId id)
{
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    byDeadline_.erase(it->second.key);
    timers_.erase(it);
    notifyScheduleChanged();
}

bool Scheduler::isActive(TimerId id) const
{
    return timers_.count(id) != 0;
}

std::optional<double> Scheduler::nextDeadline() const
{
    if (byDeadline_.empty())
        return std::nullopt;
    return byDeadline_.begin()->first.deadline;
}

bool Scheduler::fireNext(double targetMs)
{
    if (byDeadline_.empty() || byDeadline_.begin()->first.deadline > targetMs)
        return false;
    const auto first = byDeadline_.begin();
    const Key key = first->first;
    const TimerId id = first->second;
    byDeadline_.erase(first);
    if (key.deadline > now_)
        setNow(key.deadline);
    // The time observers run first, and one may have cancelled this very timer (a tween that
    // takes over cancels the end of the one it replaces).
    const auto found = timers_.find(id);
    if (found == timers_.end()) {
        notifyScheduleChanged();
        return true;
    }
    Timer& timer = found->second;
    // Copy the callback: it may cancel its own timer or schedule new ones while it runs.
    Callback callback = timer.callback;
    if (timer.interval > 0) {
        timer.key = Key{key.deadline + timer.interval, nextSequence_++};
        byDeadline_.emplace(timer.key, id);
    } else {
        timers_.erase(id);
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

}  // namespace platform
