// Something whose numeric properties the Tweener can move: display nodes implement it.
#pragma once

namespace platform {

enum class TweenProperty { X, Y, ScaleX, ScaleY, Alpha, Width, Height };

class Tweenable {
public:
    virtual ~Tweenable() = default;
    virtual double tweenValue(TweenProperty property) const = 0;
    virtual void setTweenValue(TweenProperty property, double value) = 0;
};

}  // namespace platform
