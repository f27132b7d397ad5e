// Moves, scales and fades objects over time on the table's virtual clock.
#pragma once

#include "platform/Scheduler.h"
#include "platform/Tweenable.h"

#include <QEasingCurve>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <vector>

namespace platform {

enum class Ease { Linear, ExponentialOut };

struct TweenTarget {
    TweenProperty property;
    double value;
};

struct TweenOptions {
    double delaySeconds = 0;
    Ease ease = Ease::Linear;
    std::function<void()> onComplete;
};

class Tweener {
public:
    explicit Tweener(Scheduler& scheduler);
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Moves the given properties of target to their values over `seconds`, after the delay.
    // Start values are taken when the tween starts. When it starts, it takes its properties
    // over from any earlier tween of the same target; an earlier tween left with no property
    // ends without its completion callback.
    void to(Tweenable* target, double seconds, std::initializer_list<TweenTarget> values,
            TweenOptions options = {});
    // Stops every tween of target where it stands; no completion callback runs.
    void removeTweens(const Tweenable* target);
    bool isTweening(const Tweenable* target) const;
    // True while some tween is running or waiting for its delay: the app draws frames only then.
    bool hasActiveTweens() const { return !tweens_.empty(); }
    // Brings every running tween to the scheduler's current time.
    void update();

private:
    struct Property {
        TweenProperty property;
        double from = 0;
        double to = 0;
    };
    struct Tween {
        Tweenable* target = nullptr;
        double startMs = 0;
        double durationMs = 0;
        Ease ease = Ease::Linear;
        std::vector<Property> properties;
        std::function<void()> onComplete;
        bool started = false;
        std::uint64_t serial = 0;
        Scheduler::TimerId endTimer = 0;
    };
    using TweenList = std::list<Tween>;

    void start(TweenList::iterator tween);
    void apply(Tween& tween, double nowMs) const;
    void finish(TweenList::iterator tween);
    void advanceTo(double nowMs);
    void endOf(std::uint64_t serial);
    // Takes the tween out of the running ones; returns the one after it.
    TweenList::iterator drop(TweenList::iterator tween);

    Scheduler& scheduler_;
    TweenList tweens_;
    // Ended tweens, kept with their memory for the next ones: a game starts hundreds.
    TweenList spare_;
    std::uint64_t nextSerial_ = 1;
    bool updating_ = false;
    const QEasingCurve outExpo_{QEasingCurve::OutExpo};
};

} // namespace platform
