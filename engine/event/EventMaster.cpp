/*
 * Sets up and empties the per-kind event arrays and registers both event classes under their
 * com.brisane.event names. The add methods append to the array of their kind,
 * NativeListener::checkEvents walks one array without removing anything, and clear drops the
 * contents. An event can therefore be seen again by a later check until clear runs.
 */
#include "engine/event/EventMaster.h"

#include "framework/rt/Reflect.h"

namespace brisane {

EventMaster::EventMaster()
{
    // Indexing a missing map key creates it, so these three kinds have an empty array from the
    // start and a lookup with find succeeds before the first event arrives.
    eventTable[TYPE_ADS];
    eventTable[TYPE_GAMECENTER];
    eventTable[TYPE_KEYBOARD];
}

void EventMaster::clear()
{
    // The keys stay and only the arrays are emptied, so a reference to one of them remains valid
    // even when a listener's function calls this during a check.
    for (auto& [kind, events] : eventTable) events.clear();
}

const fw::ClassInfo& BrisaneEvent::staticClassInfo()
{
    // Built on the first call and reused afterwards. A constant added to the header gets its name
    // here only through an entry of its own in this chain.
    static const fw::ClassInfo info =
        fw::ClassBuilder<BrisaneEvent>("com.brisane.event.BrisaneEvent", &fw::Object::staticClassInfo())
            .ctor<int, std::string>()
            .field("type", &BrisaneEvent::type)
            .field("data1", &BrisaneEvent::data1)
            .staticConst("AD_USER_OPEN", AD_USER_OPEN)
            .staticConst("AD_USER_CLOSE", AD_USER_CLOSE)
            .staticConst("AD_LOADED", AD_LOADED)
            .staticConst("AD_FAILED", AD_FAILED)
            .staticConst("AD_CLICKED", AD_CLICKED)
            .staticConst("FULL_AD_USER_OPEN", FULL_AD_USER_OPEN)
            .staticConst("FULL_AD_USER_CLOSE", FULL_AD_USER_CLOSE)
            .staticConst("FULL_AD_LOADED", FULL_AD_LOADED)
            .staticConst("FULL_AD_FAILED", FULL_AD_FAILED)
            .staticConst("FULL_AD_CLICKED", FULL_AD_CLICKED)
            .staticConst("GAME_CENTER_READY", GAME_CENTER_READY)
            .staticConst("GAME_CENTER_SCORE", GAME_CENTER_SCORE)
            .staticConst("GAME_CENTER_ACHIEVEMENT", GAME_CENTER_ACHIEVEMENT)
            .staticConst("GAME_CENTER_ACHIEVEMENT_RESET", GAME_CENTER_ACHIEVEMENT_RESET)
            .staticConst("GAME_CENTER_READY_FAIL", GAME_CENTER_READY_FAIL)
            .staticConst("GAME_CENTER_SCORE_FAIL", GAME_CENTER_SCORE_FAIL)
            .staticConst("GAME_CENTER_ACHIEVEMENT_FAIL", GAME_CENTER_ACHIEVEMENT_FAIL)
            .staticConst("GAME_CENTER_ACHIEVEMENT_RESET_FAIL", GAME_CENTER_ACHIEVEMENT_RESET_FAIL)
            .staticConst("KEYBOARD_EVENT", KEYBOARD_EVENT)
            .staticConst("KEYBOARD_DONE", KEYBOARD_DONE)
            .staticConst("KEYBOARD_SHOW", KEYBOARD_SHOW)
            .staticConst("KEYBOARD_HIDE", KEYBOARD_HIDE)
            .build();
    return info;
}

const fw::ClassInfo& EventMaster::staticClassInfo()
{
    // The event table is not registered as a field; the names declared here reach it through the
    // add methods and clear.
    static const fw::ClassInfo info =
        fw::ClassBuilder<EventMaster>("com.brisane.event.EventMaster", &fw::Object::staticClassInfo())
            .ctor()
            .method("addAdEvent", &EventMaster::addAdEvent)
            .method("addGameCenterEvent", &EventMaster::addGameCenterEvent)
            .method("addKeyboardEvent", &EventMaster::addKeyboardEvent)
            .method("clear", &EventMaster::clear)
            .staticConst("TYPE_ADS", TYPE_ADS)
            .staticConst("TYPE_GAMECENTER", TYPE_GAMECENTER)
            .staticConst("TYPE_KEYBOARD", TYPE_KEYBOARD)
            .build();
    return info;
}

} // namespace brisane
