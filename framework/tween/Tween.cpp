/*
 * Moves numeric values from a start to an end over time: begin records the start values, advance
 * turns the clock into progress and write sets every channel from it. A channel goes through its
 * own accessors or, without them, through a named field of the object. Clock values are in
 * milliseconds, while durations and delays come in seconds.
 */
#include "framework/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace fw {

// Both closures refer to the caller's variable itself, so it must outlive the accessor and
// whatever copies its closures.
Tween::Accessor::Accessor(std::string n, double& field, double e)
    : name(std::move(n)), get([&field] { return field; }), set([&field](double v) { field = v; }), end(e)
{
}

Tween::Accessor::Accessor(std::string n, std::function<double()> g, std::function<void(double)> s, double e)
    : name(std::move(n)), get(std::move(g)), set(std::move(s)), end(e)
{
}

// byName_ is settled here, while the object is known to live: later an expired object_ can still
// be told from a plain C++ target, which never had one.
Tween::Tween(const void* key, std::weak_ptr<Object> object, double seconds, double now)
    : key_(key), object_(std::move(object)), byName_(!object_.expired()), ease_(Easing::linear()),
      seconds_(seconds > 0 ? seconds : 0), madeAt_(now), startAt_(now)
{
}

Tween& Tween::ease(const Dynamic& easing)
{
    auto e = easing.as<Easing>(); // another kind of value throws "Invalid Cast"
    ease_ = e ? std::move(e) : Easing::linear();
    return *this;
}

std::function<void()> Tween::handlerOf(const Dynamic& d)
{
    if (d.isNull()) return {};
    d.asFunction(); // anything but a function throws "Invalid Cast"
    return [d] { d.call({}); };
}

Tween& Tween::onComplete(std::function<void()> handler)
{
    onComplete_ = std::move(handler);
    return *this;
}

Tween& Tween::onComplete(const Dynamic& handler) { return onComplete(handlerOf(handler)); }

Tween& Tween::onUpdate(std::function<void()> handler)
{
    onUpdate_ = std::move(handler);
    return *this;
}

Tween& Tween::onUpdate(const Dynamic& handler) { return onUpdate(handlerOf(handler)); }

Tween& Tween::delay(double seconds)
{
    const double ms = seconds > 0 ? seconds * 1000 : 0;
    if (ms > 0 && begun_) {
        // Made a moment ago and begun at once: start over when the delay ends.
        if (applied_) restoreStart();
        begun_ = applied_ = false;
    }
    // Counted from the moment of making, so a second call replaces the first delay instead of
    // adding to it: made at 1000, a delay of 0.5 gives 1500.
    startAt_ = madeAt_ + ms;
    return *this;
}

bool Tween::animates(std::string_view name) const
{
    return std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.name == name; });
}

void Tween::begin()
{
    std::shared_ptr<Object> obj = object_.lock();
    if (byName_ && !obj) return;
    for (Channel& c : channels_) c.start = c.get ? c.get() : getField(obj, c.name).toFloat();
    begun_ = true;
    if (seconds_ == 0) {
        // A zero-length tween shows its end values at once; its handlers run
        // at the next update, once the caller has set them.
        write(obj, 1);
        applied_ = true;
    }
}

bool Tween::advance(double now)
{
    if (!begun_) begin();
    const std::shared_ptr<Object> obj = object_.lock(); // alive: Actuate checked
    // With startAt_ 1000 and a length of 0.5 seconds, now = 1250 gives 250 / 500 = 0.5. A zero
    // length counts as finished, which also avoids dividing by zero.
    const double progress = seconds_ > 0 ? (now - startAt_) / (seconds_ * 1000) : 1;
    if (!applied_) write(obj, progress);
    return progress >= 1;
}

void Tween::write(const std::shared_ptr<Object>& obj, double progress)
{
    const double k = progress >= 1 ? 1 : ease_->calculate(progress);
    for (const Channel& c : channels_) {
        // The ends bypass the curve, so the last write is exactly c.end whatever the curve
        // returns. In between, start 10, end 20 and a curve value of 0.25 give 12.5.
        const double v = progress >= 1 ? c.end : progress <= 0 ? c.start : c.start + (c.end - c.start) * k;
        if (c.set)
            c.set(v);
        else
            setField(obj, c.name, Dynamic(v));
    }
}

void Tween::restoreStart()
{
    std::shared_ptr<Object> obj = object_.lock();
    if (byName_ && !obj) return;
    write(obj, 0);
}

} // namespace fw
