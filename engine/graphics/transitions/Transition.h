#pragma once
// Base of the scene transitions. A transition of duration 0 is complete from
// the start; kinds set `active` in start() and call stop() when their tween ends.

#include <string>

#include "framework/rt/Dynamic.h"

namespace brisane {

class G;

class Transition : public fw::Object {
    FW_CLASS_INFO
public:
    static inline const std::string IN = "in";
    static inline const std::string OUT = "out";
    static inline const std::string THROUGH = "through";

    explicit Transition(double duration = 0) : duration(duration), complete(duration == 0) {}

    double duration;
    fw::Dynamic direction; // null for the plain base
    bool active = false;
    bool complete;

    virtual void start() {}
    virtual void reset() { complete = false; }
    virtual void stop() { complete = true; }
    virtual void deactivate() { active = false; }
    virtual void cleanup() {}
    virtual bool isActive() { return active; }
    virtual bool isComplete() { return complete; }
    virtual void update(double /*elapsedTime*/) {}
    virtual void draw(G* /*g*/) {}
    virtual double getDuration() { return duration; }
};

} // namespace brisane
