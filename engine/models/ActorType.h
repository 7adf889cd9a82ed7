#pragma once
// The template actors are created from: the sprite they show, their
// collision group, the physics body definition their bodies start from, the
// behaviours attached to every actor of the type, and a few flags.

#include <memory>

#include "engine/models/Resource.h"
#include "engine/physics/B2BodyDef.h"
#include "framework/rt/Dynamic.h"

namespace brisane {

class Sprite;

class ActorType : public Resource {
    FW_CLASS_INFO
public:
    int groupID = 0;
    int spriteID = 0;
    fw::StringMapPtr behaviorValues; // behaviour ID text to BehaviorInstance
    B2BodyDef bodyDef;
    int physicsMode = 0; // 0 physics body, 1 simple collision mask, 2 neither
    bool autoScale = false;
    bool pausable = false;
    bool ignoreGravity = false;

    ActorType(int ID, int atlasID, std::string name, int groupID, int spriteID, fw::StringMapPtr behaviorValues,
              const B2BodyDef& bodyDef, int physicsMode, bool autoScale, bool pausable, bool ignoreGravity);

    // The type's sprite from the game data, or null when its sprite ID names
    // no sprite: actors of the type then have no graphics.
    std::shared_ptr<Sprite> getSprite() const;

    // An actor type has no graphics of its own: these load and release its
    // sprite's, whatever atlas the sprite belongs to.
    void loadGraphics() override;
    void unloadGraphics() override;
    std::string toString() const override { return name; }
};

} // namespace brisane
