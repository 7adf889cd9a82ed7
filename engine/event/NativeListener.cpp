/*
 * Delivers queued native events to one subscribed function and registers the listener class. A
 * check picks the array for metaType, filters it by type and calls fn for the matches. Since
 * nothing is consumed, a second check before EventMaster::clear calls fn again for the same
 * events.
 */
#include "engine/event/NativeListener.h"

#include "engine/event/EventMaster.h"

namespace brisane {

void NativeListener::checkEvents(EventMaster& events)
{
    auto it = events.eventTable.find(metaType);
    if (it == events.eventTable.end()) return;
    const auto& queue = it->second;
    // The size is read anew in each round: events that fn appends are visited in this same pass,
    // and a clear from within fn ends the loop.
    for (size_t i = 0; i < queue.size(); ++i) {
        // A copy: the function may change the queue.
        const std::shared_ptr<BrisaneEvent> e = queue[i];
        if (!e || e->type != type) continue;
        if (metaType == EventMaster::TYPE_ADS)
            fn();
        else if (metaType == EventMaster::TYPE_GAMECENTER || metaType == EventMaster::TYPE_KEYBOARD)
            fn(e->data1);
    }
}

const fw::ClassInfo& NativeListener::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<NativeListener>("com.brisane.event.NativeListener", &fw::Object::staticClassInfo())
            .ctor<int, int, fw::Callable>()
            .field("metaType", &NativeListener::metaType)
            .field("type", &NativeListener::type)
            .field("fn", &NativeListener::fn)
            .rawMethod(
                "checkEvents",
                [](NativeListener& l, std::span<const fw::Dynamic> a) {
                    // A call without arguments is treated like one that passes null, and a null
                    // queue is rejected before it is dereferenced.
                    const auto events = (a.empty() ? fw::Dynamic() : a[0]).as<EventMaster>();
                    if (!events) fw::throwNullObject();
                    l.checkEvents(*events);
                    return fw::Dynamic();
                },
                1)
            .build();
    return info;
}

} // namespace brisane
