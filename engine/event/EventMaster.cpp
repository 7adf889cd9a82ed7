#include "engine/event/EventMaster.h"

#include "framework/rt/Reflect.h"

namespace brisane {

EventMaster::EventMaster()
{
    eventTable[TYPE_ADS];
    eventTable[TYPE_GAMECENTER];
    eventTable[TYPE_KEYBOARD];
}

void EventMaster::clear()
{
    for (auto& [kind, events] : eventTable) events.clear();
}

const fw::ClassInfo& BrisaneEvent::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BrisaneEvent>("com.brisane.event.BrisaneEvent", &fw::Object::staticClassInfo())
            .ctor<int, std::string>()
            .field("type", &BrisaneEvent::type)
            .field("data1", &BrisaneEvent::data1)
            .build();
    return info;
}

const fw::ClassInfo& EventMaster::staticClassInfo()
{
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
