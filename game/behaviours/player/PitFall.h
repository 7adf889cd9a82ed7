#pragma once
// The pit deaths' fall test: the actor is below the bottom of the scene on
// screen (strictly), and no scene transition is under way.

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"

namespace scripts {

inline bool fellIntoPit(brisane::Actor& a)
{
    return a.getScreenY() > brisane::Script::getSceneHeight() && !brisane::Script::isTransitioning();
}

} // namespace scripts
