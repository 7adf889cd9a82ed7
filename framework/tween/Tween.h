#pragma once
// One running tween of the tweening kit: numeric properties of one target
// moved from their values at the start towards end values over a duration of
// real time, through an easing curve. Tweens are made by Actuate::tween,
// which returns the tween for chained settings:
//
//   fw::Actuate::tween(actor, 0.5, {{"alpha", 0}}).ease(easing).onComplete(done);
//
// The reference stays valid until the tween ends; chain the settings at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/rt/Dynamic.h"
#include "framework/tween/Easing.h"

namespace fw {

class Tween {
public:
    // End values of fields of an fw::Object target, written by name.
    using Properties = std::vector<std::pair<std::string, double>>;

    // A property of a plain C++ target: its name (for overwrite and stop),
    // how to read and write it, and its end value.
    struct Accessor {
        Accessor(std::string name, double& field, double end);
        Accessor(std::string name, std::function<double()> get, std::function<void(double)> set, double end);
        std::string name;
        std::function<double()> get;
        std::function<void(double)> set;
        double end;
    };

    // The easing curve: an Easing object, or null for Linear.easeNone.
    Tween& ease(const Dynamic& easing);
    // Runs once after the final values are written. A Dynamic handler is a
    // function called without arguments; null removes the handler.
    Tween& onComplete(std::function<void()> handler);
    Tween& onComplete(const Dynamic& handler);
    // Runs after every update of the running tween, the last one included.
    Tween& onUpdate(std::function<void()> handler);
    Tween& onUpdate(const Dynamic& handler);
    // Starts the tween this many seconds after it was made.
    Tween& delay(double seconds);

    // Use Actuate::tween.
    Tween(const void* key, std::weak_ptr<Object> object, double seconds, double now);

private:
    friend class Actuate;

    struct Channel {
        std::string name;
        double start = 0;
        double end = 0;
        std::function<double()> get; // both empty: by name on the object
        std::function<void(double)> set;
    };

    bool animates(std::string_view name) const;
    // Reads the start values; a zero-length tween writes its end values at once.
    void begin();
    // Writes the values for `now`; true when the tween has reached its end.
    bool advance(double now);
    void write(const std::shared_ptr<Object>& obj, double progress);
    void restoreStart();
    static std::function<void()> handlerOf(const Dynamic& d);

    const void* key_;
    std::weak_ptr<Object> object_; // null for plain C++ targets
    bool byName_;
    std::vector<Channel> channels_;
    EasingPtr ease_;
    std::function<void()> onComplete_, onUpdate_;
    double seconds_;
    double madeAt_;  // timer value when made, milliseconds
    double startAt_; // timer value when the values start moving
    double pausedAt_ = 0;
    bool paused_ = false;
    bool begun_ = false;
    bool applied_ = false; // a zero-length tween already wrote its end values
    bool ended_ = false;
};

} // namespace fw
