/*
 * Makes a statue act as a checkpoint through game attributes. A contact writes the position, the
 * checkpoint mark and the coins, and coverIfPassed later compares the stored x with a statue's own
 * to choose its picture.
 */
#include "game/behaviours/progress/JizoStatue.h"

#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

using brisane::Script;

namespace {
constexpr int kCheckpointSound = 489;
constexpr int kCheckpointChannel = 6;
constexpr double kRespawnBelowTop = 20;
} // namespace

void coverIfPassed(brisane::Actor& statue, const std::string& covered, bool passedRightward)
{
    const fw::Dynamic stored = Script::getGameAttribute(progress::PlayerX);
    // Without a numeric position no statue is covered.
    if (!stored.isNumber()) return;
    const double x = statue.getX(true);
    // Equality counts on both sides, so the statue that stored its own x is covered too. With x
    // 300 and `passedRightward`, a stored 300 or 450 covers it and 299 does not.
    if (passedRightward ? stored.asFloat() >= x : stored.asFloat() <= x) statue.setAnimation(covered);
}

void listenForCheckpoint(brisane::ActorScript& statueScript, const std::string& covered)
{
    brisane::ActorScript* s = &statueScript;
    // Keeps the address of `covered`, not a copy, so the string must outlive the listener.
    s->addCollisionListener(s->actor, [s, covered = &covered](std::shared_ptr<brisane::Collision> event) {
        if (!isInGroup(event->otherActor, PLAYER_GROUP)) return;
        brisane::Actor& statue = *s->actor;
        Script::playSoundOnChannel(Script::getSound(kCheckpointSound), kCheckpointChannel);
        Script::setGameAttribute(progress::PlayerX, statue.getX(true));
        Script::setGameAttribute(progress::PlayerY, statue.getY(true) + kRespawnBelowTop);
        Script::setGameAttribute(progress::Checkpoint, true);
        Script::setGameAttribute(progress::SavedCoins, Script::getGameAttribute(progress::Coin));
        statue.setAnimation(*covered);
    });
}

} // namespace scripts
