/*
 * Builds actor types and passes their graphics requests on to the sprite they name. The sprite is
 * looked up by ID in the game data on each call and no pointer to it is kept, so loading and
 * unloading act on whatever the data holds at that moment.
 */
#include "engine/models/ActorType.h"

#include "engine/Data.h"
#include "engine/models/Sprite.h"
#include "framework/rt/Reflect.h"

namespace brisane {

// A null behaviour map is replaced by an empty one, so readers of behaviorValues need no null test
// after construction.
ActorType::ActorType(int ID, int atlasID, std::string name, int groupID, int spriteID, fw::StringMapPtr behaviorValues,
                     const B2BodyDef& bodyDef, int physicsMode, bool autoScale, bool pausable, bool ignoreGravity)
    : Resource(ID, std::move(name), atlasID), groupID(groupID), spriteID(spriteID),
      behaviorValues(behaviorValues ? std::move(behaviorValues) : fw::newStringMap()), bodyDef(bodyDef),
      physicsMode(physicsMode), autoScale(autoScale), pausable(pausable), ignoreGravity(ignoreGravity)
{
}

std::shared_ptr<Sprite> ActorType::getSprite() const
{
    return std::dynamic_pointer_cast<Sprite>(Data::get()->getResource(spriteID));
}

void ActorType::loadGraphics()
{
    // A type without a sprite loads nothing and raises no error.
    if (auto sprite = getSprite()) sprite->loadGraphics();
}

void ActorType::unloadGraphics()
{
    if (auto sprite = getSprite()) sprite->unloadGraphics();
}

const fw::ClassInfo& ActorType::staticClassInfo()
{
    // Built once, on first use. bodyDef is not registered, so it cannot be reached by name.
    static const fw::ClassInfo info =
        fw::ClassBuilder<ActorType>("com.brisane.models.actor.ActorType", &Resource::staticClassInfo())
            .field("groupID", &ActorType::groupID)
            .field("spriteID", &ActorType::spriteID)
            .field("behaviorValues", &ActorType::behaviorValues)
            .field("physicsMode", &ActorType::physicsMode)
            .field("autoScale", &ActorType::autoScale)
            .field("pausable", &ActorType::pausable)
            .field("ignoreGravity", &ActorType::ignoreGravity)
            .method("getSprite", &ActorType::getSprite)
            .build();
    return info;
}

} // namespace brisane
