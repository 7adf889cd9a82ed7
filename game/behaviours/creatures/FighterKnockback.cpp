/*
 * Gathers the contact tests, knock-back steps and creation helpers that the creatures call from
 * their listeners. takeControls() and giveControlsBack() form a pair: the caller runs the second
 * from its own timer, as nothing here restores the controls by itself.
 */
#include "game/behaviours/creatures/FighterKnockback.h"

#include <string>

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/player/Autorun.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts::fighter {

using brisane::Script;

bool touchesGroup(const brisane::Collision& c, int groupID)
{
    // The group is wrapped in a Dynamic so that one helper can judge groups here and actor types
    // in touchesType().
    return isTypeOrGroup(fw::Dynamic(Script::getActorGroup(groupID)), c.otherActor.get());
}

bool touchesType(const brisane::Collision& c, int typeID)
{
    return isTypeOrGroup(fw::Dynamic(Script::getActorType(typeID)), c.otherActor.get());
}

void showHitPose(brisane::Actor& her, bool onTheLeft)
{
    const bool facingRight = Script::valueIsTrue(&her, actor_value::FacingRight);
    // Her own facing decides, not the creature's: on its left and facing right she looks at it, so
    // the hit is a front one.
    if (onTheLeft) her.setAnimation(facingRight ? "Front Hit Right" : "Back Hit Left");
    else her.setAnimation(facingRight ? "Back Hit Right" : "Front Hit Left");
}

void takeControls(brisane::Actor& her, bool onTheLeft)
{
    her.disableBehavior(behavior_name::Running);
    her.disableBehavior(behavior_name::Walking);
    showHitPose(her, onTheLeft);
}

void giveControlsBack(brisane::Actor& her)
{
    her.enableBehavior(behavior_name::Walking);
    // The setting is read when the controls return, so a change made during the knock-back counts.
    if (!autorunOn()) her.enableBehavior(behavior_name::Running);
}

void play(int soundID)
{
    Script::playSound(Script::getSound(soundID));
}

void playOn(int soundID, int channel)
{
    Script::playSoundOnChannel(Script::getSound(soundID), channel);
}

std::shared_ptr<brisane::Actor> createOnLayerOf(brisane::Actor& beside, int typeID, double x, double y)
{
    // The layer is passed as text, hence the conversion of its ID.
    return Script::createRecycledActorOnLayer(Script::getActorType(typeID), x, y, 0,
                                              std::to_string(beside.getLayerID()));
}

} // namespace scripts::fighter
