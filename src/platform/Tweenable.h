// Something whose numeric properties the Tweener can move: display nodes implement it.
#pragma once

#include <cstddef>

namespace platform {

enum class TweenProperty { X, Y, ScaleX, ScaleY, Alpha, Width, Height };
// How many properties there are: a tween holds each of them at most once.
inline constexpr std::size_t TWEEN_PROPERTY_COUNT = 7;

class Tweenable {
public:
    virtual ~Tweenable() = default;
    virtual double tweenValue(TweenProperty property) const = 0;
    virtual void setTweenValue(TweenProperty property, double value) = 0;

private:
    friend class Tweener;
    // The tweener's own tally of the tweens that hold this object, waiting or under way, and of
    // those under way: a card nobody moves is passed over without looking through every tween.
    int tweensHolding_ = 0;
    int tweensMoving_ = 0;
};

}  // namespace platform
