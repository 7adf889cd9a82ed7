/*
 * Stores what a scene says about one placed actor and ties it to its actor type. One constructor
 * finds the type by actorID through the shared Data::instance; the other takes a type the caller
 * already holds and touches no shared state. Reflection registers the first form, so instances
 * created that way go through the lookup.
 */
#include "engine/models/scene/ActorInstance.h"

#include "engine/Data.h"
#include "engine/models/ActorType.h"
#include "engine/models/Resource.h"
#include "framework/rt/Reflect.h"

namespace brisane {

ActorInstance::ActorInstance(int elementID_, int x_, int y_, double scaleX_, double scaleY_, int layerID_, int angle_,
                             int groupID_, int actorID_, fw::StringMapPtr behaviorValues_, bool isCustomized_)
    : elementID(elementID_), x(x_), y(y_), scaleX(scaleX_), scaleY(scaleY_), layerID(layerID_), angle(angle_),
      groupID(groupID_), actorID(actorID_), isCustomized(isCustomized_), behaviorValues(std::move(behaviorValues_))
{
    // Without game data actorType stays null and nothing here looks it up later, so Data::instance
    // has to be set before instances that need their type are built.
    if (!Data::instance) return;
    if (auto r = Data::instance->getResource(actorID)) {
        // The cast gives null for a resource of another kind, which raises the error; a missing
        // resource does not get this far.
        actorType = std::dynamic_pointer_cast<ActorType>(r);
        if (!actorType) throw fw::ScriptError("Invalid Cast");
    }
}

// Nothing checks that actorType_ belongs to actorID_: the caller has to pass a matching pair, and
// a null type is stored as it is.
ActorInstance::ActorInstance(int elementID_, int x_, int y_, double scaleX_, double scaleY_, int layerID_, int angle_,
                             int groupID_, int actorID_, fw::StringMapPtr behaviorValues_, bool isCustomized_,
                             std::shared_ptr<ActorType> actorType_)
    : elementID(elementID_), x(x_), y(y_), scaleX(scaleX_), scaleY(scaleY_), layerID(layerID_), angle(angle_),
      groupID(groupID_), actorID(actorID_), isCustomized(isCustomized_), behaviorValues(std::move(behaviorValues_)),
      actorType(std::move(actorType_))
{
}

const fw::ClassInfo& ActorInstance::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<ActorInstance>("com.brisane.models.scene.ActorInstance", &fw::Object::staticClassInfo())
            .ctor<int, int, int, double, double, int, int, int, int, fw::StringMapPtr, bool>()
            .field("elementID", &ActorInstance::elementID)
            .field("x", &ActorInstance::x)
            .field("y", &ActorInstance::y)
            .field("scaleX", &ActorInstance::scaleX)
            .field("scaleY", &ActorInstance::scaleY)
            .field("layerID", &ActorInstance::layerID)
            .field("angle", &ActorInstance::angle)
            .field("groupID", &ActorInstance::groupID)
            .field("actorID", &ActorInstance::actorID)
            .field("isCustomized", &ActorInstance::isCustomized)
            .field("behaviorValues", &ActorInstance::behaviorValues)
            .field("actorType", &ActorInstance::actorType)
            .build();
    return info;
}

} // namespace brisane
