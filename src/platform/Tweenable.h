// Something whose numeric properties the Tweener can move: display nodes implement it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace platform {

enum class TweenProperty : std::uint8_t { X, Y, ScaleX, ScaleY, Alpha, Width, Height };
// How many properties there are: a tween holds each of them at most once.
inline constexpr std::size_t TWEEN_PROPERTY_COUNT = 7;

class Tweenable {
public:
    virtual ~Tweenable() = default;
    // The field that holds the property's value. A tween asks for it once, when it starts, and
    // then reads and writes it directly on every step: the field must stay where it is while the
    // object is tweened.
    virtual double& tweenField(TweenProperty property) = 0;

private:
    friend class Tweener;
    static constexpr std::uint32_t NO_TWEEN = std::numeric_limits<std::uint32_t>::max();
    // The tweener's own tally of the tweens that hold this object, waiting or under way: a card
    // nobody moves is passed over without looking through every tween. The ones under way are
    // linked from here, so a starting tween finds those it takes over from without a search.
    int tweensHolding_ = 0;
    std::uint32_t firstMoving_ = NO_TWEEN;
};

} // namespace platform
