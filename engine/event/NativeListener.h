#pragma once
// One subscription to native events (advertising, game-centre service,
// on-screen keyboard): the queue it reads (meta-type), the event code it
// waits for and the function it calls for each matching queued event.

#include "framework/rt/Dynamic.h"
#include "framework/rt/Reflect.h"

namespace brisane {

class EventMaster;

class NativeListener : public fw::Object {
    FW_CLASS_INFO
public:
    int metaType = 0; // EventMaster::TYPE_ADS, TYPE_GAMECENTER or TYPE_KEYBOARD
    int type = 0;     // the BrisaneEvent code
    fw::Dynamic fn;

    NativeListener(int metaType, int type, fw::Callable fn) : metaType(metaType), type(type), fn(std::move(fn.value))
    {
    }

    // Calls fn for each queued event of the listener's queue and code, in
    // queue order: without arguments for ads, with the event's text for the
    // game centre and the keyboard. The queue is left as it is.
    virtual void checkEvents(EventMaster& events);
};

} // namespace brisane
