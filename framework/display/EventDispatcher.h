#pragma once
// Listener registry of one object. Listeners are function values (Dynamic)
// called with the event as their one argument; higher priority runs first,
// equal priority in the order added. Adding a listener already present for
// the type does nothing. A dispatch calls the listeners present when it
// starts, except those removed meanwhile (a listener may remove itself or
// others); listeners added during a dispatch wait for the next one.
// Exceptions from listeners propagate to the caller of dispatchEvent.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/display/Event.h"
#include "framework/rt/Dynamic.h"

namespace fw {

class EventDispatcher : public Object {
    FW_CLASS_INFO
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Registers `listener` for `type`. `useCapture` is recorded only: events go straight to their target.
    void addEventListener(const std::string& type, const Dynamic& listener, bool useCapture = false, int priority = 0);
    // Removes the listener that is the same value (Dynamic::sameAs); no effect when absent.
    void removeEventListener(const std::string& type, const Dynamic& listener);
    // True when at least one listener is registered for `type`.
    bool hasEventListener(const std::string& type) const;
    // Calls the listeners of event.type with the event; sets target and currentTarget.
    // Returns true. Events not owned by a shared_ptr must not be kept by listeners.
    bool dispatchEvent(Event& event);
    // Adds a C++ handler; returns the listener value, for removeEventListener.
    Dynamic on(const std::string& type, std::function<void(Event&)> f, int priority = 0);
    // Removes every listener of every type.
    void removeAllListeners();

protected:
    // Called after the listener set of `type` changed (used for frame-event bookkeeping).
    virtual void listenersChanged(const std::string& type) { (void)type; }

private:
    struct Entry {
        Dynamic listener;
        int priority;
        bool useCapture;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    using Table = std::unordered_map<std::string, std::vector<EntryPtr>>;
    // Kept out of line and made on the first listener: most display objects never get
    // one, and a small object keeps the fields the renderer reads close together.
    std::unique_ptr<Table> listeners_;
};

} // namespace fw
