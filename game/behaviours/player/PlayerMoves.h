#pragma once
// What the player's movement behaviours share: their requests to the
// animation manager, the pose test of walking and jumping, and the group
// tests and flags of pushing.

#include <memory>
#include <string>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "game/behaviours/SharedNames.h"

namespace scripts::player {

// Requests of the animation manager; nothing when it is missing or switched off.
inline void loopAnim(fw::Ref<brisane::Actor> a, const std::string& animation, const std::string& category)
{
    brisane::Script::sayTo(a, behavior_name::AnimationManager, "_customBlock_LoopAnim", animation, category);
}
inline void clearAnimCat(fw::Ref<brisane::Actor> a, const std::string& category)
{
    brisane::Script::sayTo(a, behavior_name::AnimationManager, "_customBlock_ClearAnimCat", category);
}
// The current category as text ("null" when the manager gives no answer).
inline std::string animCategory(fw::Ref<brisane::Actor> a)
{
    return brisane::Script::sayTo(a, behavior_name::AnimationManager, "_customBlock_GetCat").toString();
}
// The category is neither pose: asked once, and again only when the first
// answer is not "Ducking".
inline bool categoryFree(fw::Ref<brisane::Actor> a)
{
    return animCategory(a) != anim_category::Ducking && animCategory(a) != anim_category::LookUp;
}

// The other actor of the collision belongs to the group: compared with its
// type and with its group (only the group can match).
inline bool otherActorIn(const brisane::Collision& c, const std::shared_ptr<brisane::Group>& group)
{
    if (!c.otherActor) return false;
    return brisane::Script::sameAsAny(fw::Dynamic(group), fw::Dynamic(c.otherActor->getType()),
                                      fw::Dynamic(c.otherActor->getGroup()));
}

// A push noted from the collision: the right-hand flag when it touches the
// actor on its right, else the left-hand one when it touches on its left.
template <class S> void notePush(S& script, const brisane::Collision& c, bool& right, bool& left)
{
    if (c.thisFromRight)
        script.set(right, true);
    else if (c.thisFromLeft)
        script.set(left, true);
}

} // namespace scripts::player
