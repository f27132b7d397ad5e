// Moves, scales and fades objects over time on the table's virtual clock.
#pragma once

#include "platform/Scheduler.h"
#include "platform/Tweenable.h"

#include <QEasingCurve>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <vector>

namespace platform {

enum class Ease : std::uint8_t { Linear, ExponentialOut };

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
    // The same as to() for X and Y, linear and without a word at the end: a card's flight, by far
    // the most frequent move, without a list of properties to go through.
    void moveTo(Tweenable* target, double seconds, double x, double y, double delaySeconds = 0);
    // Stops every tween of target where it stands; no completion callback runs.
    void removeTweens(const Tweenable* target);
    bool isTweening(const Tweenable* target) const;
    // True while some tween is running or waiting for its delay: the app draws frames only then.
    bool hasActiveTweens() const { return liveCount_ > 0; }
    // Brings every running tween to the scheduler's current time.
    void update();

private:
    using Index = std::uint32_t;
    static constexpr Index NO_TWEEN = Tweenable::NO_TWEEN;
    // A tween that wants no word when it ends, and ends later than now, needs no timer: it ends
    // when the clock's time reaches its end.
    static constexpr Scheduler::TimerId NO_END_TIMER = 0;

    static_assert(TWEEN_PROPERTY_COUNT <= 8, "a tween's properties are one bit each of a byte");
    struct Property {
        double* field = nullptr; // the target's own, asked for when the tween starts
        double from = 0;
        double to = 0;
        TweenProperty property = TweenProperty::X;
    };
    // A tween lives in a slot of the pool that the next tween reuses once it is done: a game
    // starts hundreds. The live ones are linked in the order they were asked for, the order in
    // which they start and move their targets.
    struct Tween {
        Tweenable* target = nullptr;
        double startMs = 0;
        double durationMs = 0;
        double endMs = 0; // the moment it ends, to the bit the clock's deadline for it
        Ease ease = Ease::Linear;
        bool live = false;
        bool started = false;
        std::uint8_t propertyCount = 0;
        std::uint8_t propertyBits = 0; // the properties it moves, one bit each
        std::uint32_t generation = 0;  // tells the end timer of an earlier tween in this slot apart
        Index previous = NO_TWEEN;
        Index next = NO_TWEEN;
        // The target's other tweens under way, once this one is started.
        Index previousMoving = NO_TWEEN;
        Index nextMoving = NO_TWEEN;
        std::array<Property, TWEEN_PROPERTY_COUNT> properties{};
        std::function<void()> onComplete;
        Scheduler::TimerId endTimer = NO_END_TIMER;
    };

    // The small steps of every tween's life are inline and called only from Tweener.cpp, where
    // they are defined: each move of a card pays for the steps, not for calls between them.
    inline Index allocate();
    // A new tween of target, its times set, its properties still to fill in.
    inline Index begin(Tweenable* target, double seconds, double delaySeconds, Ease ease);
    // Arms its end and starts it if it has no delay, once its properties are in.
    inline void launch(Index index, std::function<void()>&& onComplete);
    inline void launchWithoutCompletion(Index index);
    void armEndTimer(Index index);
    inline void startIfDue(Index index);
    // Takes the tween out of the live ones; its slot waits for the next tween.
    inline void release(Index index);
    inline void setProperties(Tween& tween, std::initializer_list<TweenTarget> values) const;
    inline void start(Index index);
    void takeOverFromOthers(Index index);
    inline void stopMoving(const Tween& tween);
    inline void apply(const Tween& tween, double nowMs) const;
    inline void setFinalValues(const Tween& tween);
    // Sets the final values, then runs the completion, if any, once the slot is free.
    void finish(Index index);
    inline void cancelEndTimer(const Tween& tween);
    void advanceTo(double nowMs);
    void endOf(Index index, std::uint32_t generation);

    Scheduler& scheduler_;
    std::vector<Tween> pool_;
    Index firstFree_ = NO_TWEEN; // the slots waiting for a tween, linked by their next
    Index first_ = NO_TWEEN;
    Index last_ = NO_TWEEN;
    std::size_t liveCount_ = 0;
    bool updating_ = false;
    const QEasingCurve outExpo_{QEasingCurve::OutExpo};
};

} // namespace platform
