/*
 * Registers the constructor and fields of a behaviour's attachment record, so that reflection can
 * create one from an ID and a value map; `enabled` then starts as true.
 */
#include "engine/behavior/BehaviorInstance.h"

#include "framework/rt/Reflect.h"

namespace brisane {

const fw::ClassInfo& BehaviorInstance::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BehaviorInstance>("com.brisane.behavior.BehaviorInstance", &fw::Object::staticClassInfo())
            .ctor<int, fw::StringMapPtr>()
            .field("behaviorID", &BehaviorInstance::behaviorID)
            .field("values", &BehaviorInstance::values)
            .field("enabled", &BehaviorInstance::enabled)
            .build();
    return info;
}

} // namespace brisane
