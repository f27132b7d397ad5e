// Drives a table's virtual clock from the real one: one timer armed for the next deadline, and
// a tick per frame only while something is tweening, so an idle table costs no CPU at all.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace platform {
class Scheduler;
class Tweener;
} // namespace platform

namespace tarvel {

class QtClockDriver : public QObject {
    Q_OBJECT
public:
    // About one frame of a 60 Hz display.
    static constexpr int FRAME_INTERVAL_MS = 16;

    QtClockDriver(platform::Scheduler& scheduler, platform::Tweener& tweener, QObject* parent = nullptr);
    ~QtClockDriver() override;

    // Virtual time goes on from where the scheduler stands, at the pace of the real clock.
    void start();
    // Brings the virtual clock up to the real one, firing what has come due. Input must see the
    // present: a delay started by a touch counts from the touch, not from the last timer.
    void catchUp();
    // Rendering stopped (application inactive): no frame ticks; timers go on.
    void setFramesEnabled(bool enabled);

    double realNow() const;
    bool isTicking() const { return frameTimer_.isActive(); }
    bool isWaitingForDeadline() const { return deadlineTimer_.isActive(); }

signals:
    // The clock moved: timers may have fired and tweens moved, so the scene may have changed.
    void advanced();

private:
    void arm();
    void onDeadline();
    void onFrame();
    void advanceTo(double target);

    platform::Scheduler& scheduler_;
    platform::Tweener& tweener_;
    QElapsedTimer clock_;
    double offset_ = 0;
    bool started_ = false;
    bool framesEnabled_ = true;
    bool advancing_ = false;
    QTimer deadlineTimer_;
    QTimer frameTimer_;
};

} // namespace tarvel
