/*
 * Keeps one program-wide list of running tweens and moves them along with the clock. Both tween()
 * forms build a Tween and hand it to add(), which settles clashes with older tweens, lists it and
 * begins it; update() then advances what is listed. A tween leaves the list by finishing, being
 * stopped, unloaded or overwritten, or losing its target, and is marked ended as it goes, because
 * a walk over a copy of the list may still hold it.
 */
#include "framework/tween/Actuate.h"

#include <algorithm>
#include <cmath>

#include "framework/rt/Reflect.h"
#include "framework/system/Clock.h"

namespace fw {

namespace {

// Running tweens in the order they were made. Never destroyed: objects held
// by other statics (the engine's sound channels) unload their tweens when the
// program's statics are torn down at exit, in no order we control.
std::vector<std::shared_ptr<Tween>>& tweens()
{
    static auto* list = new std::vector<std::shared_ptr<Tween>>;
    return *list;
}

double now() { return double(getTimer()); }

void removeTween(const Tween* t)
{
    auto& list = tweens();
    auto it = std::find_if(list.begin(), list.end(), [t](const auto& p) { return p.get() == t; });
    if (it != list.end()) list.erase(it);
}

// NaN, infinite and negative durations all become 0.
double secondsOrZero(double s) { return std::isfinite(s) && s > 0 ? s : 0; }

} // namespace

Tween& Actuate::tween(const std::shared_ptr<Object>& target, double seconds, const Tween::Properties& properties,
                      bool overwrite)
{
    if (!target) throwNullObject();
    auto t = std::make_shared<Tween>(static_cast<const void*>(target.get()), target, secondsOrZero(seconds), now());
    t->channels_.reserve(properties.size());
    for (const auto& [name, end] : properties) {
        const FieldInfo* f = target->classInfo().findField(name);
        // Thrown before add(), so a bad name leaves the list and the older tweens untouched.
        if (!f || !f->set) throw ScriptError("Invalid field:" + name);
        t->channels_.push_back({name, 0, end, {}, {}});
    }
    return add(std::move(t), overwrite);
}

Tween& Actuate::tween(const void* target, double seconds, std::vector<Tween::Accessor> properties, bool overwrite)
{
    // The empty weak pointer means the end of a plain target's life cannot be noticed here;
    // unload() is what drops its tweens.
    auto t = std::make_shared<Tween>(target, std::weak_ptr<Object>(), secondsOrZero(seconds), now());
    t->channels_.reserve(properties.size());
    for (auto& p : properties) t->channels_.push_back({std::move(p.name), 0, p.end, std::move(p.get), std::move(p.set)});
    return add(std::move(t), overwrite);
}

Tween& Actuate::add(std::shared_ptr<Tween> t, bool overwrite)
{
    auto& list = tweens();
    if (overwrite) {
        for (auto& old : list) {
            if (old->key_ != t->key_) continue;
            // If the old tween moves x and y and the new one x, the old one carries on with y
            // alone.
            std::erase_if(old->channels_, [&](const Tween::Channel& c) { return t->animates(c.name); });
            if (old->channels_.empty()) old->ended_ = true;
        }
        std::erase_if(list, [](const auto& old) { return old->ended_; });
    }
    list.push_back(t);
    t->begin();
    // The list, not the returned reference, keeps the tween alive.
    return *t;
}

void Actuate::stop(const void* target, const std::vector<std::string>& properties, bool complete, bool sendEvent)
{
    // Walk a copy: the handlers may change the list.
    std::vector<std::shared_ptr<Tween>> walk;
    for (const auto& t : tweens())
        if (t->key_ == target) walk.push_back(t);
    for (const auto& t : walk) {
        if (t->ended_) continue; // ended by a handler run earlier in this walk
        auto stops = [&](const Tween::Channel& c) {
            return properties.empty() || std::find(properties.begin(), properties.end(), c.name) != properties.end();
        };
        if (complete) {
            // Null when the target is gone or was given as accessors; channels without a setter
            // are then skipped.
            const std::shared_ptr<Object> obj = t->object_.lock();
            for (const auto& c : t->channels_) {
                if (!stops(c)) continue;
                if (c.set)
                    c.set(c.end);
                else if (obj)
                    setField(obj, c.name, Dynamic(c.end));
            }
        }
        std::erase_if(t->channels_, stops);
        // A tween that still has properties to move keeps running, and none of its handlers are
        // called.
        if (!t->channels_.empty()) continue;
        // Ended and unlisted before the handlers run, so a handler that stops the same target
        // again cannot complete this tween twice.
        t->ended_ = true;
        removeTween(t.get());
        if (!sendEvent) continue;
        if (complete && t->onUpdate_) t->onUpdate_();
        if (t->onComplete_) t->onComplete_();
    }
}

void Actuate::pause(const void* target)
{
    const double at = now();
    for (const auto& t : tweens()) {
        // A second pause is skipped, as it would overwrite the time the first one began.
        if (t->key_ != target || t->paused_) continue;
        t->paused_ = true;
        t->pausedAt_ = at;
    }
}

void Actuate::resume(const void* target)
{
    const double at = now();
    for (const auto& t : tweens()) {
        if (t->key_ != target || !t->paused_) continue;
        // Shifting both times by the length of the pause hides it from the elapsed time. Started
        // at 500, paused at 1000 and resumed at 1600, a tween gets the start 1100 and is still 500
        // ms in.
        const double pausedFor = at - t->pausedAt_;
        t->madeAt_ += pausedFor;
        t->startAt_ += pausedFor;
        t->paused_ = false;
    }
}

void Actuate::unload(const void* target)
{
    std::erase_if(tweens(), [target](const auto& t) {
        if (t->key_ != target) return false;
        t->ended_ = true;
        return true;
    });
}

void Actuate::update()
{
    if (tweens().empty()) return;
    const double at = now();
    // The copy keeps the tweens alive and the loop valid while handlers change the list.
    const std::vector<std::shared_ptr<Tween>> walk = tweens();
    for (const auto& t : walk) {
        if (t->ended_ || t->paused_ || at < t->startAt_) continue;
        if (t->byName_ && t->object_.expired()) {
            t->ended_ = true; // its target is gone: nothing to write or tell
            removeTween(t.get());
            continue;
        }
        const bool done = t->advance(at);
        if (done) {
            t->ended_ = true;
            removeTween(t.get());
        }
        if (t->onUpdate_) t->onUpdate_();
        if (done && t->onComplete_) t->onComplete_();
    }
}

void Actuate::reset()
{
    for (const auto& t : tweens()) t->ended_ = true;
    tweens().clear();
}

} // namespace fw
