/*
 * Two steps run on each update, one copying the player's animation by name from a fixed list and
 * the other placing the creature relative to her; both do nothing while no player is set.
 */
#include "game/behaviours/creatures/Design_402_402_NobiagariBehaviour.h"

#include <array>

#include "engine/models/Actor.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
// Poses are matched by these strings, so their spelling matters. They are not uniform: the left
// jump is "Jumping Left" while the right one is "Jump Right".
constexpr std::array<const char*, 18> kPoses = {
    "Back Hit Left", "Back Hit Right", "Duck Left",    "Duck Right",   "Fall Left",       "Fall Right",
    "Front Hit Left", "Front Hit Right", "Idle Left",  "Idle Right",   "Jumping Left",    "Jump Right",
    "Push Left",     "Push Right",     "Walk Left",    "Walk Right",   "Run Left",        "Run Right"};
} // namespace

void Design_402_402_NobiagariBehaviour::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (_Player) copyAnimationsByName(*_Player, *actor, kPoses);
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (_Player) keepBesidePlayer(*actor, *_Player);
    });
}

const fw::ClassInfo& Design_402_402_NobiagariBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_402_402_NobiagariBehaviour")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .build();
    return info;
}

} // namespace scripts
