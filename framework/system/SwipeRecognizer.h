#pragma once
// A touch-gesture recogniser that reports swipes: a finger (or, without a
// touch screen, the mouse with its left button held) that goes down, travels
// at least kMinDistance stage pixels and comes up within kMaxDurationMs.
// Each swipe is dispatched from the recogniser as a SwipeEvent carrying its
// velocity (stage pixels per millisecond, in the swipe's direction).
//
// The recogniser attaches to a display object and hears the pointer events
// of the stage that object is on (the stage is where the application
// dispatches them). One pointer is followed at a time; a finger takes over
// from the mouse, so the mouse events a platform makes up from touches do
// not count twice.

#include <memory>
#include <optional>

#include "framework/display/EventDispatcher.h"
#include "framework/display/Point.h"

namespace fw {

class DisplayObject;

class SwipeEvent : public Event {
    FW_CLASS_INFO
public:
    explicit SwipeEvent(Point velocity) : Event(SWIPE), velocity(velocity) {}
    Point velocity; // stage pixels per millisecond
    static inline const std::string SWIPE = "swipe";
};

class SwipeRecognizer : public EventDispatcher {
    FW_CLASS_INFO
public:
    static constexpr double kMinDistance = 30;  // stage pixels
    static constexpr int kMaxDurationMs = 700;

    // Listens on the stage `target` is on, or on `target` itself when it is
    // on none (a stage, or a test's source of events).
    explicit SwipeRecognizer(const std::shared_ptr<DisplayObject>& target);
    ~SwipeRecognizer() override;

    // The pointer went down, moved or came up at (x, y), stage pixels;
    // `touch` tells a finger (with its id) from the mouse.
    void pointerDown(bool touch, int id, Point at);
    void pointerUp(bool touch, int id, Point at);

private:
    struct Track {
        bool touch;
        int id;
        Point start;
        int startMs;
    };
    std::optional<Track> track_;
    std::weak_ptr<EventDispatcher> source_;
    Dynamic listeners_[4];
};

} // namespace fw
