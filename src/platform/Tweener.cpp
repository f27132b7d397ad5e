#include "platform/Tweener.h"

#include <algorithm>
#include <cmath>

namespace platform {

Tweener::Tweener(Scheduler& scheduler) : scheduler_(scheduler)
{
    scheduler_.addTimeObserver([this](double nowMs) { advanceTo(nowMs); });
}

void Tweener::to(Tweenable* target, double seconds, std::initializer_list<TweenTarget> values,
                 TweenOptions options)
{
    if (spare_.empty())
        spare_.emplace_back();
    tweens_.splice(tweens_.end(), spare_, spare_.begin());
    const auto it = std::prev(tweens_.end());
    Tween& tween = *it;
    tween.target = target;
    tween.startMs = scheduler_.now() + std::max(options.delaySeconds, 0.0) * 1000.0;
    tween.durationMs = std::max(seconds, 0.0) * 1000.0;
    tween.ease = options.ease;
    tween.properties.clear();
    for (const auto& value : values)
        tween.properties.push_back(Property{value.property, 0, value.value});
    tween.onComplete = std::move(options.onComplete);
    tween.started = false;
    tween.serial = nextSerial_++;
    // The end timer fires the completion at the exact virtual moment the tween ends.
    tween.endTimer = scheduler_.singleShot(tween.startMs + tween.durationMs - scheduler_.now(),
                                           [this, serial = tween.serial] { endOf(serial); });
    if (tween.startMs <= scheduler_.now())
        start(it);
}

void Tweener::endOf(std::uint64_t serial)
{
    for (auto t = tweens_.begin(); t != tweens_.end(); ++t)
        if (t->serial == serial) {
            if (!t->started)
                start(t);
            finish(t);
            return;
        }
}

Tweener::TweenList::iterator Tweener::drop(TweenList::iterator tween)
{
    const auto next = std::next(tween);
    tween->onComplete = nullptr;
    spare_.splice(spare_.end(), tweens_, tween);
    return next;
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
                                       return std::any_of(
                                           tween->properties.begin(), tween->properties.end(),
                                           [&](const Property& q) { return q.property == p.property; });
                                   }),
                    props.end());
        if (props.empty()) {
            scheduler_.cancel(other->endTimer);
            other = drop(other);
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
        progress = outExpo_.valueForProgress(progress);
    for (const auto& property : tween.properties)
        tween.target->setTweenValue(property.property,
                                    property.from + (property.to - property.from) * progress);
}

void Tweener::finish(TweenList::iterator tween)
{
    for (const auto& property : tween->properties)
        tween->target->setTweenValue(property.property, property.to);
    auto onComplete = std::move(tween->onComplete);
    drop(tween);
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
            it = drop(it);
        } else {
            ++it;
        }
    }
}

bool Tweener::isTweening(const Tweenable* target) const
{
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target == target; });
}

} // namespace platform
