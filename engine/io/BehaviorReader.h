#pragma once
// Reads the behaviour list: each entry becomes a behaviour definition with
// one attribute per declared attribute (the element's tag is the type).
// Children tagged "snippets", "blocks" or "events" are not attributes.

#include <memory>

#include "engine/io/XmlAccess.h"

namespace brisane {

class Attribute;
class Behavior;

class BehaviorReader {
public:
    static std::shared_ptr<Behavior> readBehavior(const XmlAccess& xml);
    // Every attribute of an attached event is hidden.
    static std::shared_ptr<Attribute> readAttribute(const XmlAccess& xml, bool isEvent);
};

} // namespace brisane
