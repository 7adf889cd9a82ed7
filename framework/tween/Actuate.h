#pragma once
// The tweening kit: property tweens of targets over real time.
//
// A target is an fw::Object, whose fields are read and written by name (an
// int field receives the values truncated toward zero), or any plain C++
// object whose properties are given as accessors, the object's address
// serving as its key. Tweens are kept by target; the operations by target
// reach every tween of it.
//
// Timing: a tween's value is a function of the real time (fw::getTimer)
// elapsed since it began, so update() may run any number of times per frame
// without changing the speed. The engine calls update() once per frame and
// once per step. A zero-length tween writes its end values at once, when it
// is made; its handlers run at the next update.

#include <memory>
#include <string>
#include <vector>

#include "framework/tween/Tween.h"

namespace fw {

class Actuate {
public:
    // Starts a tween of `target` towards the end values over `seconds`.
    // With `overwrite`, running tweens of the same target stop animating the
    // same properties where they are (without completing; a tween left with
    // no property is dropped). A null target throws "Null Object Reference",
    // a property the target cannot write "Invalid field:<name>".
    static Tween& tween(const std::shared_ptr<Object>& target, double seconds, const Tween::Properties& properties,
                        bool overwrite = true);
    static Tween& tween(const void* target, double seconds, std::vector<Tween::Accessor> properties,
                        bool overwrite = true);

    // Stops the tweens of `target` on the given properties (all when empty).
    // With `complete` the stopped properties jump to their end values; with
    // `sendEvent` a tween that ends this way runs its handlers (the update
    // handler only when completed).
    static void stop(const void* target, const std::vector<std::string>& properties = {}, bool complete = false,
                     bool sendEvent = true);
    // Pauses every tween of `target`; resume continues with the time that was left.
    static void pause(const void* target);
    static void resume(const void* target);
    // Forgets `target`: its tweens end without completing and without events.
    static void unload(const void* target);

    // Objects are keyed by their fw::Object address.
    static void stop(const Object* target, const std::vector<std::string>& properties = {}, bool complete = false,
                     bool sendEvent = true)
    {
        stop(static_cast<const void*>(target), properties, complete, sendEvent);
    }
    static void pause(const Object* target) { pause(static_cast<const void*>(target)); }
    static void resume(const Object* target) { resume(static_cast<const void*>(target)); }
    static void unload(const Object* target) { unload(static_cast<const void*>(target)); }

    // Advances every tween to the current time; ended tweens write their end
    // values and then run their completion handlers. Handlers may start and
    // stop tweens; tweens started meanwhile are first advanced by the next update.
    static void update();

    // Forgets every tween without events (tests, shutdown).
    static void reset();

private:
    static Tween& add(std::shared_ptr<Tween> t, bool overwrite);
};

} // namespace fw
