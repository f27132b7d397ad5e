#include "platform/Tweener.h"

#include <algorithm>

namespace platform {

namespace {
unsigned bitOf(TweenProperty property)
{
    return 1U << static_cast<unsigned>(property);
}
} // namespace

Tweener::Tweener(Scheduler& scheduler) : scheduler_(scheduler)
{
    scheduler_.addTimeObserver([this](double nowMs) { advanceTo(nowMs); });
}

void Tweener::to(Tweenable* target, double seconds, std::initializer_list<TweenTarget> values,
                 TweenOptions options)
{
    const Index index = begin(target, seconds, options.delaySeconds, options.ease);
    setProperties(pool_[index], values);
    launch(index, std::move(options.onComplete));
}

void Tweener::moveTo(Tweenable* target, double seconds, double x, double y, double delaySeconds)
{
    const Index index = begin(target, seconds, delaySeconds, Ease::Linear);
    Tween& tween = pool_[index];
    // The field and the start value are taken when the tween starts.
    tween.properties[0].property = TweenProperty::X;
    tween.properties[0].to = x;
    tween.properties[1].property = TweenProperty::Y;
    tween.properties[1].to = y;
    tween.propertyCount = 2;
    tween.propertyBits = static_cast<std::uint8_t>(bitOf(TweenProperty::X) | bitOf(TweenProperty::Y));
    launchWithoutCompletion(index);
}

Tweener::Index Tweener::begin(Tweenable* target, double seconds, double delaySeconds, Ease ease)
{
    const Index index = allocate();
    Tween& tween = pool_[index];
    tween.target = target;
    const double nowMs = scheduler_.now();
    tween.startMs = nowMs + std::max(delaySeconds, 0.0) * 1000.0;
    tween.durationMs = std::max(seconds, 0.0) * 1000.0;
    // The clock's own sum for a deadline, so the tween ends at the very moment an end timer would.
    tween.endMs = nowMs + std::max(tween.startMs + tween.durationMs - nowMs, 0.0);
    tween.ease = ease;
    tween.started = false;
    ++target->tweensHolding_;
    return index;
}

void Tweener::launch(Index index, std::function<void()>&& onComplete)
{
    if (!onComplete) {
        launchWithoutCompletion(index);
        return;
    }
    pool_[index].onComplete = std::move(onComplete);
    armEndTimer(index);
}

void Tweener::launchWithoutCompletion(Index index)
{
    const Tween& tween = pool_[index];
    // The end of a tween that ends now fires from a timer of this moment: what runs before its
    // end in this moment sees it unmoved. Any other tween without a completion ends when the
    // clock's time reaches its end.
    if (tween.endMs <= scheduler_.now()) {
        armEndTimer(index);
        return;
    }
    pool_[index].endTimer = NO_END_TIMER;
    // No timer tells the app that a move began: the first one asks it to draw frames.
    if (liveCount_ == 1)
        scheduler_.scheduleChanged();
    startIfDue(index);
}

// A completion fires from an end timer, in its place among the timers of its moment.
void Tweener::armEndTimer(Index index)
{
    Tween& tween = pool_[index];
    const double untilEndMs = tween.startMs + tween.durationMs - scheduler_.now();
    tween.endTimer = scheduler_.singleShot(
        untilEndMs, [this, index, generation = tween.generation] { endOf(index, generation); });
    startIfDue(index);
}

void Tweener::startIfDue(Index index)
{
    if (pool_[index].startMs <= scheduler_.now())
        start(index);
}

void Tweener::setProperties(Tween& tween, std::initializer_list<TweenTarget> values) const
{
    std::uint8_t count = 0;
    unsigned named = 0;
    for (const auto& value : values) {
        const unsigned bit = bitOf(value.property);
        if ((named & bit) == 0) {
            named |= bit;
            Property& property = tween.properties[count++];
            property.property = value.property;
            property.to = value.value;
            continue;
        }
        // Named twice, the last value counts, as if it were set after the first.
        for (std::size_t i = 0; i < count; ++i)
            if (tween.properties[i].property == value.property)
                tween.properties[i].to = value.value;
    }
    tween.propertyCount = count;
    tween.propertyBits = static_cast<std::uint8_t>(named);
}

Tweener::Index Tweener::allocate()
{
    Index index = 0;
    if (firstFree_ == NO_TWEEN) {
        index = static_cast<Index>(pool_.size());
        pool_.emplace_back();
    } else {
        index = firstFree_;
        firstFree_ = pool_[index].next;
    }
    Tween& tween = pool_[index];
    tween.live = true;
    ++tween.generation;
    tween.previous = last_;
    tween.next = NO_TWEEN;
    if (last_ == NO_TWEEN)
        first_ = index;
    else
        pool_[last_].next = index;
    last_ = index;
    ++liveCount_;
    return index;
}

void Tweener::release(Index index)
{
    Tween& tween = pool_[index];
    if (tween.previous == NO_TWEEN)
        first_ = tween.next;
    else
        pool_[tween.previous].next = tween.next;
    if (tween.next == NO_TWEEN)
        last_ = tween.previous;
    else
        pool_[tween.next].previous = tween.previous;
    --tween.target->tweensHolding_;
    if (tween.started)
        stopMoving(tween);
    tween.live = false;
    if (tween.onComplete)
        tween.onComplete = nullptr;
    --liveCount_;
    tween.next = firstFree_;
    firstFree_ = index;
}

void Tweener::endOf(Index index, std::uint32_t generation)
{
    const Tween& tween = pool_[index];
    if (!tween.live || tween.generation != generation)
        return;
    if (!tween.started)
        start(index);
    finish(index);
}

void Tweener::start(Index index)
{
    Tween& tween = pool_[index];
    tween.started = true;
    Tweenable* const target = tween.target;
    Property* const end = tween.properties.data() + tween.propertyCount;
    for (Property* property = tween.properties.data(); property != end; ++property) {
        property->field = &target->tweenField(property->property);
        property->from = *property->field;
    }
    if (target->firstMoving_ != NO_TWEEN)
        takeOverFromOthers(index);
    Tween& started = pool_[index];
    started.previousMoving = NO_TWEEN;
    started.nextMoving = target->firstMoving_;
    if (target->firstMoving_ != NO_TWEEN)
        pool_[target->firstMoving_].previousMoving = index;
    target->firstMoving_ = index;
}

void Tweener::stopMoving(const Tween& tween)
{
    if (tween.previousMoving == NO_TWEEN)
        tween.target->firstMoving_ = tween.nextMoving;
    else
        pool_[tween.previousMoving].nextMoving = tween.nextMoving;
    if (tween.nextMoving != NO_TWEEN)
        pool_[tween.nextMoving].previousMoving = tween.previousMoving;
}

// A later tween takes its properties over from the earlier ones of the same target.
void Tweener::takeOverFromOthers(Index index)
{
    const Tween& tween = pool_[index];
    const unsigned mine = tween.propertyBits;
    // An earlier tween left with nothing to move ends here, so the link to the next one is read first.
    for (Index o = tween.target->firstMoving_; o != NO_TWEEN;) {
        Tween& other = pool_[o];
        const Index next = other.nextMoving;
        if ((other.propertyBits & mine) != 0) {
            const auto theirs = other.properties.begin();
            const auto kept = std::remove_if(theirs, theirs + other.propertyCount, [mine](const Property& p) {
                return (mine & bitOf(p.property)) != 0;
            });
            other.propertyCount = static_cast<std::uint8_t>(kept - theirs);
            other.propertyBits = static_cast<std::uint8_t>(other.propertyBits & ~mine);
        }
        if (other.propertyCount == 0) {
            cancelEndTimer(other);
            release(o);
        }
        o = next;
    }
}

void Tweener::apply(const Tween& tween, double nowMs) const
{
    double progress = tween.durationMs <= 0 ? 1.0 : (nowMs - tween.startMs) / tween.durationMs;
    progress = std::clamp(progress, 0.0, 1.0);
    if (tween.ease == Ease::ExponentialOut && progress < 1.0)
        progress = outExpo_.valueForProgress(progress);
    const Property* const end = tween.properties.data() + tween.propertyCount;
    for (const Property* property = tween.properties.data(); property != end; ++property)
        *property->field = property->from + (property->to - property->from) * progress;
}

void Tweener::setFinalValues(const Tween& tween)
{
    const Property* const end = tween.properties.data() + tween.propertyCount;
    for (const Property* property = tween.properties.data(); property != end; ++property)
        *property->field = property->to;
}

void Tweener::finish(Index index)
{
    Tween& tween = pool_[index];
    setFinalValues(tween);
    auto onComplete = std::move(tween.onComplete);
    release(index);
    if (onComplete)
        onComplete();
}

void Tweener::cancelEndTimer(const Tween& tween)
{
    if (tween.endTimer != NO_END_TIMER)
        scheduler_.cancel(tween.endTimer);
}

void Tweener::advanceTo(double nowMs)
{
    if (updating_)
        return;
    updating_ = true;
    for (Index i = first_; i != NO_TWEEN;) {
        if (pool_[i].startMs > nowMs) {
            i = pool_[i].next;
            continue;
        }
        // Starting a tween may end others, never itself: the link to the next one is read after it.
        if (!pool_[i].started)
            start(i);
        const Tween& tween = pool_[i];
        const Index next = tween.next;
        // Its time is up: it stands exactly where it was going and lets go of its slot.
        if (tween.endTimer == NO_END_TIMER && nowMs >= tween.endMs) {
            setFinalValues(tween);
            release(i);
        } else
            apply(tween, nowMs);
        i = next;
    }
    updating_ = false;
}

void Tweener::update()
{
    advanceTo(scheduler_.now());
}

void Tweener::removeTweens(const Tweenable* target)
{
    if (target->tweensHolding_ == 0)
        return;
    for (Index i = first_; i != NO_TWEEN;) {
        const Index next = pool_[i].next;
        if (pool_[i].target == target) {
            cancelEndTimer(pool_[i]);
            release(i);
        }
        i = next;
    }
}

bool Tweener::isTweening(const Tweenable* target) const
{
    if (target->tweensHolding_ == 0)
        return false;
    for (Index i = first_; i != NO_TWEEN; i = pool_[i].next)
        if (pool_[i].target == target)
            return true;
    return false;
}

} // namespace platform
