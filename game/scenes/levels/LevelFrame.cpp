/*
 * Turns region events into level flow. The onPlayerEnters wrapper filters out actors that are not
 * the player, and the add functions for exits, pit and boss build on it with one of the shared
 * event bodies. State passes between scenes through game attributes, such as the coins and the
 * checkpoint, and through the engine's paused flag. Whatever a save must contain is therefore
 * changed before saveGame is called.
 */
#include "game/scenes/levels/LevelFrame.h"

#include <cmath>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr double kFadeSeconds = 2.0;
constexpr int kBlack = 0;
constexpr double kRestartRaise = 20;
constexpr double kWalkOutSpeed = 10;
} // namespace

// ---- start of a level -------------------------------------------------------------

void startLevel() { Script::unpause(); }

void resetCoins()
{
    // A restart at a statue keeps the coins saved there: the scene's
    // checkpoint behaviour, which starts before the scene script, has just
    // put them back into "Coin".
    if (Script::isBehaviorEnabledForScene(progress::CheckpointBehaviour) && progress::isTrue(progress::Checkpoint))
        return;
    Script::setGameAttribute(progress::Coin, 0);
}

void playLevelMusic(int soundID)
{
    // Only the second channel needs an explicit stop here; the level's own loop goes to channel 1.
    Script::stopSoundOnChannel(SECOND_MUSIC_CHANNEL);
    loopMusic(soundID, MUSIC_CHANNEL);
}

void loopMusic(int soundID, int channel) { Script::loopSoundOnChannel(Script::getSound(soundID), channel); }

bool isNumber(const std::string& name)
{
    const fw::Dynamic v = Script::getGameAttribute(name);
    return v.isInt() || v.isFloat();
}

double numberOf(const std::string& name) { return Script::asNumber(Script::getGameAttribute(name)); }

// The fraction is cut off before the test: 0.5 becomes 0 and does not count, 1.7 becomes 1 and
// does. NaN and infinity never count.
bool checkpointSet()
{
    const double n = numberOf(progress::Checkpoint);
    return std::isfinite(n) && std::trunc(n) != 0;
}

void restoreCheckpoint(const std::shared_ptr<Actor>& player)
{
    if (!player || !checkpointSet()) return;
    player->setX(numberOf(progress::PlayerX));
    // The raise is taken off y, which grows downwards: a stored y of 300 puts the player at 280.
    player->setY(numberOf(progress::PlayerY) - kRestartRaise);
}

void makeAlwaysSimulated(std::initializer_list<int> actorIDs)
{
    for (int id : actorIDs) withActor(id, [](Actor& a) { a.makeAlwaysSimulate(); });
}

// ---- the player test ----------------------------------------------------------------

bool isPlayer(const std::shared_ptr<Actor>& actor) { return isInGroup(actor, PLAYER_GROUP); }

void withActor(int actorID, const std::function<void(Actor&)>& body)
{
    // The shared pointer held here keeps the actor alive during the call, so body must not store
    // the reference for later.
    if (auto a = Script::getActor(actorID); a && !a->dead && !a->recycled) body(*a);
}

void forEachLiveActorOfType(int typeID, const std::function<void(Actor&)>& body)
{
    auto listed = Script::getActorsOfType(Script::getActorType(typeID));
    if (!listed) return;
    // The copied pointers keep each actor valid during the walk. The state is tested at each turn,
    // so an actor that an earlier call removed is skipped, and one added meanwhile is not visited.
    const std::vector<std::shared_ptr<Actor>> actors = *listed;
    for (const auto& a : actors)
        if (a && !a->dead && !a->recycled) body(*a);
}

// ---- shared event bodies ------------------------------------------------------------

void leaveToMapScene() { leaveToScene(MAP_SCENE, 2.0); }

void leaveToScene(int sceneID, double circleSeconds)
{
    Script::pause();
    // The sounds take 2 s whatever circleSeconds is, so with 1 s circles the sound fade is longer
    // than the closing circle.
    Script::fadeOutForAllSounds(kFadeSeconds);
    Script::switchScene(sceneID, Script::createCircleOut(circleSeconds, kBlack),
                        Script::createCircleIn(circleSeconds, kBlack));
}

void saveAndLeaveToMap()
{
    // Cleared before the save is requested, so that the save is taken with no checkpoint set.
    clearCheckpoint();
    Script::pause();
    Script::fadeOutForAllSounds(kFadeSeconds);
    Script::saveGame(progress::SaveFile, [](bool) { switchToMapScene(); });
}

void dropPlayerToSceneBottom(const std::shared_ptr<Actor>& actor)
{
    if (actor) actor->setY(Script::getSceneHeight());
}

// Unlike leaveToScene this does not pause, since the actor has to keep walking during the switch.
// A null actor skips the walk, but the scene still changes.
void walkPlayerOutToMap(const std::shared_ptr<Actor>& actor)
{
    Script::disableBehaviorForScene(behavior_name::Pause);
    if (actor) {
        // These go off before the animation and speed are set, so that their own updates do not
        // replace the walk.
        for (const char* name : {behavior_name::Jumping, behavior_name::Walking, behavior_name::Ducking,
                                 behavior_name::Dust})
            actor->disableBehavior(name);
        actor->setAnimation("Walk Right");
        actor->setXVelocity(kWalkOutSpeed);
    }
    switchToMapScene();
    Script::fadeOutForAllSounds(kFadeSeconds);
}

// Does not test whether the flag is already listed. addBossExit asks listHas first, which keeps a
// repeated win from raising the exit count again.
void pushBeatenFlag(const std::string& beatenFlag)
{
    progress::append(progress::GameList, beatenFlag);
    progress::addTo(progress::ExitCount, 1);
}

// ---- region events on a scene script ------------------------------------------------

void onPlayerEnters(Script& script, int regionID, RegionEvent body)
{
    script.addActorEntersRegionListener(Script::getRegion(regionID),
                                        [body = std::move(body)](std::shared_ptr<Actor> entering) {
                                            if (isPlayer(entering)) body(entering);
                                        });
}

void onPlayerExits(Script& script, int regionID, RegionEvent body)
{
    script.addActorExitsRegionListener(Script::getRegion(regionID),
                                       [body = std::move(body)](std::shared_ptr<Actor> leaving) {
                                           if (isPlayer(leaving)) body(leaving);
                                       });
}

void addExitToMap(Script& script, int regionID)
{
    onPlayerEnters(script, regionID, [](std::shared_ptr<Actor>) { leaveToMapScene(); });
}

void addSceneExit(Script& script, int regionID, int sceneID, double circleSeconds)
{
    onPlayerEnters(script, regionID,
                   [sceneID, circleSeconds](std::shared_ptr<Actor>) { leaveToScene(sceneID, circleSeconds); });
}

void addSaveAndLeaveExit(Script& script, int regionID)
{
    onPlayerEnters(script, regionID, [](std::shared_ptr<Actor>) { saveAndLeaveToMap(); });
}

// The drop function already has the signature of a RegionEvent, so it is passed on without a
// wrapper.
void addPitRegion(Script& script, int regionID) { onPlayerEnters(script, regionID, dropPlayerToSceneBottom); }

void addBossExit(Script& script, int regionID, const std::string& beatenFlag, std::function<void()> firstClear)
{
    onPlayerEnters(script, regionID, [beatenFlag, firstClear = std::move(firstClear)](std::shared_ptr<Actor> entering) {
        // Runs before the save, so that the flag and count it records are part of it. An empty
        // firstClear is allowed and skipped.
        if (!progress::listHas(progress::GameList, beatenFlag) && firstClear) firstClear();
        // The captured pointer keeps the actor alive until the save reports back; the walk starts
        // only then, whatever the result.
        Script::saveGame(progress::SaveFile, [entering](bool) { walkPlayerOutToMap(entering); });
    });
}

} // namespace scripts
