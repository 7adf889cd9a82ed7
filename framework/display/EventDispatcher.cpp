/*
 * Keeps a table from event type to a priority-sorted list of shared entries and calls those
 * entries on dispatch. A dispatch walks a copy of the list, so listeners may change the table
 * while it runs; the removed flag in the shared entries tells the copy which ones to skip. Changes
 * to the table are reported through listenersChanged after they are made.
 */
#include "framework/display/EventDispatcher.h"

#include <algorithm>

#include "framework/rt/Reflect.h"

namespace fw {

const ClassInfo& EventDispatcher::staticClassInfo()
{
    static const ClassInfo info =
        ClassBuilder<EventDispatcher>("openfl.events.EventDispatcher", &Object::staticClassInfo())
            .ctor()
            .rawMethod("addEventListener",
                       [](EventDispatcher& self, std::span<const Dynamic> a) {
                           self.addEventListener(detail::argAt(a, 0).toString(), detail::argAt(a, 1),
                                                 detail::argAt(a, 2).toBool(), detail::argAt(a, 3).toInt());
                           return Dynamic();
                       })
            .method("removeEventListener", &EventDispatcher::removeEventListener)
            .method("hasEventListener", &EventDispatcher::hasEventListener)
            .rawMethod("dispatchEvent",
                       [](EventDispatcher& self, std::span<const Dynamic> a) {
                           auto e = detail::argAt(a, 0).as<Event>();
                           if (!e) throwNullObject();
                           return Dynamic(self.dispatchEvent(*e));
                       })
            .build();
    return info;
}

void EventDispatcher::addEventListener(const std::string& type, const Dynamic& listener, bool useCapture, int priority)
{
    if (!listeners_) listeners_ = std::make_unique<Table>();
    auto& list = (*listeners_)[type];
    // A repeated add leaves the first entry as it was, even when the new priority differs, and
    // reports no change.
    for (auto& e : list)
        if (e->listener.sameAs(listener)) return;
    // After every entry of higher or equal priority: equal priorities keep insertion order.
    auto at = std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes last.
    list.insert(at, std::make_shared<Entry>(Entry{listener, priority, useCapture}));
    listenersChanged(type);
}

void EventDispatcher::removeEventListener(const std::string& type, const Dynamic& listener)
{
    if (!listeners_) return;
    auto it = listeners_->find(type);
    if (it == listeners_->end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->listener.sameAs(listener)) {
            (*e)->removed = true;
            // This invalidates the loop's iterator, so the method must return without another
            // step. A dispatch in progress still holds the entry through its own shared pointer.
            list.erase(e);
            // Dropping the empty list also destroys what `list` refers to, so it must not be used
            // after this.
            if (list.empty()) listeners_->erase(it);
            listenersChanged(type);
            return;
        }
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const
{
    if (!listeners_) return false;
    auto it = listeners_->find(type);
    return it != listeners_->end() && !it->second.empty();
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    auto keepAlive = weak_from_this().lock(); // a listener may drop the last owner of this object
    // Set before the early returns, so the target is known to the caller even when nobody listens.
    event.target = this;
    if (!listeners_) return true;
    auto it = listeners_->find(event.type);
    if (it == listeners_->end()) return true;
    // The listeners of this moment; the list itself may change while they run.
    const std::vector<EntryPtr> snapshot = it->second;
    // A shared event is passed as itself; a stack event through a non-owning reference.
    std::shared_ptr<Object> self = event.weak_from_this().lock();
    // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing, so
    // releasing it never deletes the stack event.
    if (!self) self = std::shared_ptr<Object>(std::shared_ptr<Object>(), &event);
    const Dynamic arg(self);
    for (auto& entry : snapshot) {
        // An earlier listener of this same dispatch may have removed this one.
        if (entry->removed) continue;
        // Set again for each listener, since one of them may have dispatched the same event on
        // another object.
        event.currentTarget = this;
        entry->listener(arg);
    }
    return true;
}

Dynamic EventDispatcher::on(const std::string& type, std::function<void(Event&)> f, int priority)
{
    // Each call makes a new function value, so the duplicate check cannot match two calls of on;
    // the caller needs the returned value to remove the handler.
    Dynamic listener = fn([f = std::move(f)](std::span<const Dynamic> args) -> Dynamic {
        auto e = detail::argAt(args, 0).as<Event>();
        if (!e) throwNullObject();
        f(*e);
        return {};
    });
    addEventListener(type, listener, false, priority);
    return listener;
}

void EventDispatcher::removeAllListeners()
{
    if (!listeners_) return;
    // The table is detached first, so during the notifications below hasEventListener answers
    // false, and a listener added by an override goes into a new table instead of the one being
    // walked.
    const std::unique_ptr<Table> old = std::move(listeners_);
    for (auto& [type, list] : *old) {
        for (auto& e : list) e->removed = true;
        listenersChanged(type);
    }
}

} // namespace fw
