#include "platform/Tweener.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace platform {

Tweener::Tweener(Scheduler& scheduler) : scheduler_(scheduler)
{
    scheduler_.addTimeObserver([this](double nowMs) { advanceTo(nowMs); });
}

void Tweener::to(Tweenable* target, double seconds, std::vector<TweenTarget> values, TweenOptions options)
{
    Tween tween{target,
                scheduler_.now() + std::max(options.delaySeconds, 0.0) * 1000.0,
                std::max(seconds, 0.0) * 1000.0,
                options.ease,
                {},
                std::move(options.onComplete)};
    for (const auto& value : values)
        tween.properties.push_back(Property{value.property, 0, value.value});
    tweens_.push_back(std::move(tween));
    auto it = std::prev(tweens_.end());
    // The end timer fires the completion at the exact virtual moment the tween ends.
    it->endTimer = scheduler_.singleShot(it->startMs + it->durationMs - scheduler_.now(), [this, target, id = &*it] {
        for (auto t = tweens_.begin(); t != tweens_.end(); ++t)
            if (&*t == id && t->target == target) {
                if (!t->started)
                    start(t);
                finish(t);
                return;
            }
    });
    if (it->startMs <= scheduler_.now())
        start(it);
}

void Tweener::start(TweenList::iterator tween)
{
    tween->started = true;
    for (auto& property : tween->properties)
        property.from = tween->target->tweenValue(property.property);
    // A later tween takes its properties over from the earlier ones of the same target.
    for (auto other = tweens_.begin(); other != tweens_.end();) {
        if (other == tween || other->target != tween->target || !other->started) {
            ++other;
            continue;
        }
        auto& props = other->properties;
        props.erase(std::remove_if(props.begin(), props.end(),
                                   [&](const Property& p) {
                                       return std::any_of(tween->properties.begin(), tween->properties.end(),
                                                          [&](const Property& q) { return q.property == p.property; });
                                   }),
                    props.end());
        if (props.empty()) {
            scheduler_.cancel(other->endTimer);
            other = tweens_.erase(other);
        } else {
            ++other;
        }
    }
}

void Tweener::apply(Tween& tween, double nowMs) const
{
    double progress = tween.durationMs <= 0 ? 1.0 : (nowMs - tween.startMs) / tween.durationMs;
    progress = std::clamp(progress, 0.0, 1.0);
    if (tween.ease == Ease::ExponentialOut && progress < 1.0)
        progress = QEasingCurve(QEasingCurve::OutExpo).valueForProgress(progress);
    for (const auto& property : tween.properties)
        tween.target->setTweenValue(property.property, property.from + (property.to - property.from) * progress);
}

void Tweener::finish(TweenList::iterator tween)
{
    for (const auto& property : tween->properties)
        tween->target->setTweenValue(property.property, property.to);
    auto onComplete = std::move(tween->onComplete);
    tweens_.erase(tween);
    if (onComplete)
        onComplete();
}

void Tweener::advanceTo(double nowMs)
{
    if (updating_)
        return;
    updating_ = true;
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
        if (it->startMs > nowMs)
            continue;
        if (!it->started)
            start(it);
        apply(*it, nowMs);
    }
    updating_ = false;
}

void Tweener::update()
{
    advanceTo(scheduler_.now());
}

void Tweener::removeTweens(const Tweenable* target)
{
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        if (it->target == target) {
            scheduler_.cancel(it->endTimer);
            it = tweens_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Tweener::isTweening(const Tweenable* target) const
{
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target == target; });
}

}  // namespace platform
