/*
 * Keeps the scheduler's virtual time level with a running QElapsedTimer. A single-shot deadline
 * timer and a repeating frame timer both end in advanceTo(), which moves the scheduler, emits
 * advanced() and sets both timers again through arm(). Until start() has run, arm() does nothing
 * and realNow() returns the scheduler's own time. The advancing_ flag keeps the timer slots and
 * catchUp() from starting an advance inside another.
 */
#include "QtClockDriver.h"

#include "platform/Scheduler.h"
#include "platform/Tweener.h"

#include <algorithm>
#include <cmath>

namespace tarvel {

QtClockDriver::QtClockDriver(platform::Scheduler& scheduler, platform::Tweener& tweener, QObject* parent)
    : QObject(parent), scheduler_(scheduler), tweener_(tweener)
{
    deadlineTimer_.setSingleShot(true);
    deadlineTimer_.setTimerType(Qt::PreciseTimer);
    connect(&deadlineTimer_, &QTimer::timeout, this, &QtClockDriver::onDeadline);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(FRAME_INTERVAL_MS);
    connect(&frameTimer_, &QTimer::timeout, this, &QtClockDriver::onFrame);
}

QtClockDriver::~QtClockDriver()
{
    // The callback set by start() captures this, so it must not outlive the driver.
    scheduler_.setOnScheduleChanged({});
}

void QtClockDriver::start()
{
    offset_ = scheduler_.now();
    clock_.start();
    started_ = true;
    scheduler_.setOnScheduleChanged([this] { arm(); });
    arm();
}

double QtClockDriver::realNow() const
{
    return started_ ? offset_ + static_cast<double>(clock_.nsecsElapsed()) / 1e6 : scheduler_.now();
}

void QtClockDriver::catchUp()
{
    if (started_ && !advancing_ && realNow() > scheduler_.now())
        advanceTo(realNow());
}

void QtClockDriver::setFramesEnabled(bool enabled)
{
    framesEnabled_ = enabled;
    arm();
}

void QtClockDriver::advanceTo(double target)
{
    advancing_ = true;
    scheduler_.advanceTo(target);
    advancing_ = false;
    emit advanced();
    arm();
}

void QtClockDriver::arm()
{
    if (!started_)
        return;
    // Rounded up, since a wait of 3.2 ms cut to 3 would wake too soon; an overdue deadline gives
    // 0.
    if (const auto deadline = scheduler_.nextDeadline()) {
        const double wait = std::max(0.0, *deadline - realNow());
        deadlineTimer_.start(static_cast<int>(std::ceil(wait)));
    } else {
        deadlineTimer_.stop();
    }
    const bool wantFrames = framesEnabled_ && tweener_.hasActiveTweens();
    if (wantFrames && !frameTimer_.isActive())
        frameTimer_.start();
    else if (!wantFrames && frameTimer_.isActive())
        frameTimer_.stop();
}

void QtClockDriver::onDeadline()
{
    if (advancing_)
        return;
    const auto deadline = scheduler_.nextDeadline();
    // A timer may wake a hair early; what it woke for is due.
    double target = realNow();
    // With a deadline at 100.0 and the clock at 99.6 the target is 100.0; a larger gap is left for
    // arm() to wait out.
    if (deadline && *deadline > target && *deadline - target < 1.0)
        target = *deadline;
    advanceTo(target);
}

void QtClockDriver::onFrame()
{
    if (!advancing_)
        advanceTo(realNow());
}

} // namespace tarvel
