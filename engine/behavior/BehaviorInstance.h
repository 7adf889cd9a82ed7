#pragma once
// One behaviour attached to an actor type, a scene or a placed actor: which
// behaviour, the raw attribute values the data gives, and whether it is
// enabled.

#include "framework/rt/Dynamic.h"

namespace brisane {

class BehaviorInstance : public fw::Object {
    FW_CLASS_INFO
public:
    int behaviorID = 0;
    fw::StringMapPtr values; // attribute ID text to raw value (text, list or map)
    bool enabled = true;

    BehaviorInstance(int behaviorID, fw::StringMapPtr values) : behaviorID(behaviorID), values(std::move(values)) {}
};

} // namespace brisane
