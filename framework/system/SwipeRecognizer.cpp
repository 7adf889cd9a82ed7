/*
 * Turns a press and its release into a swipe event when the pointer went far enough in a short
 * enough time. The constructor hooks touch and mouse listeners to one event source, and these feed
 * a single track: the press records where and when it began, the matching release clears it,
 * measures it and may dispatch. Movement in between is not watched, so only the two end points
 * count.
 */
#include "framework/system/SwipeRecognizer.h"

#include <algorithm>
#include <cmath>

#include "framework/display/DisplayObject.h"
#include "framework/display/MouseEvent.h"
#include "framework/display/Stage.h"
#include "framework/display/TouchEvent.h"
#include "framework/rt/Reflect.h"
#include "framework/system/Clock.h"

namespace fw {

namespace {
const std::string* const kTypes[4] = {&TouchEvent::TOUCH_BEGIN, &TouchEvent::TOUCH_END, &MouseEvent::MOUSE_DOWN,
                                      &MouseEvent::MOUSE_UP};
} // namespace

SwipeRecognizer::SwipeRecognizer(const std::shared_ptr<DisplayObject>& target)
{
    if (!target) return;
    std::shared_ptr<EventDispatcher> source = target;
    // The stage is looked up once, here, so moving the target to another stage later does not
    // change the source. A stage that no shared_ptr owns locks to null, which leaves the target as
    // the source.
    if (Stage* stage = target->stage())
        if (auto shared = std::dynamic_pointer_cast<EventDispatcher>(stage->weak_from_this().lock())) source = shared;
    source_ = source;
    // The listeners hold no reference back: the destructor removes them.
    auto touch = [this](bool down) {
        return [this, down](Event& e) {
            auto& t = static_cast<TouchEvent&>(e);
            down ? pointerDown(true, t.touchPointID, {t.stageX, t.stageY})
                 : pointerUp(true, t.touchPointID, {t.stageX, t.stageY});
        };
    };
    auto mouse = [this](bool down) {
        return [this, down](Event& e) {
            auto& m = static_cast<MouseEvent&>(e);
            down ? pointerDown(false, 0, {m.stageX, m.stageY}) : pointerUp(false, 0, {m.stageX, m.stageY});
        };
    };
    listeners_[0] = source->on(*kTypes[0], touch(true));
    listeners_[1] = source->on(*kTypes[1], touch(false));
    listeners_[2] = source->on(*kTypes[2], mouse(true));
    listeners_[3] = source->on(*kTypes[3], mouse(false));
}

SwipeRecognizer::~SwipeRecognizer()
{
    if (auto source = source_.lock())
        for (int i = 0; i < 4; ++i) source->removeEventListener(*kTypes[i], listeners_[i]);
}

void SwipeRecognizer::pointerDown(bool touch, int id, Point at)
{
    // A finger replaces the mouse; nothing replaces a finger.
    if (track_ && (track_->touch || !touch)) return;
    track_ = Track{touch, id, at, Clock::now()};
}

void SwipeRecognizer::pointerUp(bool touch, int id, Point at)
{
    // Once a finger has taken over, the mouse's own release no longer matches and is ignored.
    if (!track_ || track_->touch != touch || track_->id != id) return;
    const Track t = *track_;
    // Cleared before the tests and the dispatch, so a failed gesture also makes room for the next
    // press.
    track_.reset();
    const double dx = at.x - t.start.x, dy = at.y - t.start.y;
    const int ms = Clock::now() - t.startMs;
    if (std::hypot(dx, dy) < kMinDistance || ms > kMaxDurationMs) return;
    // At least 1, so a swipe within one millisecond does not divide by zero. A move of (30, 40) in
    // 100 ms has length 50 and gives the velocity (0.3, 0.4).
    const double time = std::max(ms, 1);
    auto e = std::make_shared<SwipeEvent>(Point{dx / time, dy / time});
    dispatchEvent(*e);
}

const ClassInfo& SwipeEvent::staticClassInfo()
{
    static const ClassInfo info = ClassBuilder<SwipeEvent>("openfl.events.SwipeEvent", &Event::staticClassInfo())
                                      .staticConst("SWIPE", SWIPE)
                                      .build();
    return info;
}

const ClassInfo& SwipeRecognizer::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<SwipeRecognizer>("openfl.gestures.SwipeRecognizer", &EventDispatcher::staticClassInfo()).build();
    return info;
}

} // namespace fw
