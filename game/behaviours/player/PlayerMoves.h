#pragma once
// What the player's movement behaviours share: announced writes of their
// attributes, the texts of the animation manager's blocks and categories,
// and the calls on it and on "Walking" by name.

#include <string>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/Group.h"
#include "framework/rt/Dynamic.h"

namespace scripts::player {

inline const char* const ANIMATION_MANAGER = "Animation Manager";
inline const char* const WALKING = "Walking";
inline const char* const DUCKING_CATEGORY = "Ducking";
inline const char* const LOOK_UP_CATEGORY = "Look Up";

// Sets an attribute field and announces the change under its field name.
template <class T, class V> void announce(brisane::Script& script, T& field, const char* name, V&& value)
{
    field = std::forward<V>(value);
    script.propertyChanged(name, fw::Dynamic(field));
}

// The actor value counts as true: the boolean true or the text "true".
inline bool actorFlag(brisane::Actor& a, const std::string& name) { return brisane::Script::asBoolean(a.getActorValue(name)); }

// Requests of the animation manager; nothing when it is missing or switched off.
inline void loopAnim(brisane::Actor& a, const std::string& animation, const std::string& category)
{
    a.say(ANIMATION_MANAGER, "_customBlock_LoopAnim", fw::newArray({animation, category}));
}
inline void clearAnimCat(brisane::Actor& a, const std::string& category)
{
    a.say(ANIMATION_MANAGER, "_customBlock_ClearAnimCat", fw::newArray({category}));
}
// The current category as text ("null" when the manager gives no answer).
inline std::string animCategory(brisane::Actor& a)
{
    return a.say(ANIMATION_MANAGER, "_customBlock_GetCat", fw::newArray()).toString();
}
// The category is neither of the poses: asks once, and again only when the first answer is not "Ducking".
inline bool categoryFree(brisane::Actor& a)
{
    return animCategory(a) != DUCKING_CATEGORY && animCategory(a) != LOOK_UP_CATEGORY;
}

// The other actor of the collision belongs to the group: compared with its
// type and with its group (only the group can match).
inline bool otherActorIn(const brisane::Collision& c, const std::shared_ptr<brisane::Group>& group)
{
    if (!c.otherActor) return false;
    return brisane::Script::sameAsAny(fw::Dynamic(group), fw::Dynamic(c.otherActor->getType()),
                                      fw::Dynamic(c.otherActor->getGroup()));
}

// Which side of the actor a push noted from the collision is on: the
// right-hand flag set when it touches on its right, else the left-hand one
// when it touches on its left.
template <class S> void notePush(S& script, const brisane::Collision& c, bool& right, const char* rightName,
                                 bool& left, const char* leftName)
{
    if (c.thisFromRight)
        announce(script, right, rightName, true);
    else if (c.thisFromLeft)
        announce(script, left, leftName, true);
}

} // namespace scripts::player
