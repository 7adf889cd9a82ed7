/*
 * Supplies the steps a challenge room is assembled from; most register a listener and return, so
 * the real work happens later, during updates and draws. Two flags carry the state: _LevelOver,
 * set by the goal test, triggers the delayed record and save, and _PlayerUnlocked, set by the
 * yokai test, turns the banner on. Actors are looked up by id each time and not kept.
 */
#include "game/scenes/temple/TempleRoom.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

void TempleRoom::startRoom()
{
    setGameAttribute(progress::Coin, 0);
    loopSoundOnChannel(getSound(ROOM_MUSIC), temple::MUSIC_CHANNEL);
}

void TempleRoom::runFrame(const Values& v)
{
    startRoom();
    placeYokai(v.yokai, v.faceLeft, v.flag);
    listenForGoal(v.player, v.goal);
    listenForExit(v.exit);
    listenForYokai(v.player, v.yokai, v.walk);
    drawBanner(v.banner);
    listenForLevelOver(v.flag);
}

void TempleRoom::placeYokai(int yokai, bool faceLeft, const std::string& flag)
{
    const auto a = getActor(yokai);
    if (!a) return;
    if (faceLeft) a->setAnimation("Left");
    // Parking also keeps the yokai from being freed again: from x 6000, the test in listenForYokai
    // needs the player at 6050 or beyond.
    if (temple::hasFlag(flag)) a->setX(PARKED_X);
}

bool TempleRoom::reached(int player, int other, double ahead)
{
    const auto p = getActor(player), o = getActor(other);
    // False when either actor is missing, which is why callers may use both without a null test
    // after a true result.
    return p && o && p->getX() >= o->getX() + ahead;
}

void TempleRoom::takeControlsAway(brisane::Actor& player, bool keepAnimation)
{
    using namespace behavior_name;
    if (!keepAnimation) player.disableBehavior(AnimationManager);
    for (const char* name : {CameraFollowPlayer, Walking, Jumping, Ducking, Dust}) player.disableBehavior(name);
    disableBehaviorForScene(Pause);
}

void TempleRoom::listenForGoal(int player, int goal, bool silenceFirst)
{
    addWhenUpdatedListener(nullptr, [this, player, goal, silenceFirst] {
        // _LevelOver works as a latch: the player stays past the goal on later updates, and
        // without it the fanfare would restart each time.
        if (!reached(player, goal) || _LevelOver) return;
        set(_LevelOver, true);
        if (silenceFirst) stopAllSounds();
        const auto p = getActor(player);
        // The animation behaviour goes too, before the celebration is set below.
        takeControlsAway(*p, false);
        playSoundOnChannel(getSound(FANFARE), temple::MUSIC_CHANNEL);
        p->setAnimation("Celebrate Right");
        // Holding the frame for 5000 ms outlasts the 4000 ms before the win is recorded, so the
        // pose lasts until then.
        if (p->currAnimation) p->currAnimation->setFrameDuration(HELD_FRAME, HELD_FRAME_MS);
    });
}

void TempleRoom::listenForExit(int region)
{
    addActorEntersRegionListener(getRegion(region), [](std::shared_ptr<brisane::Actor> a) {
        if (!temple::isPlayer(a)) return;
        theEngine().pause();
        fadeOutForAllSounds(2.0);
        temple::switchToHallwaySceneSlowly();
    });
}

void TempleRoom::listenForYokai(int player, int yokai, const std::string& walk)
{
    addWhenUpdatedListener(nullptr, [this, player, yokai, walk] {
        // There is no latch here: animation and speed are set again on each update while the
        // player is 50 or more ahead. _PlayerUnlocked is not cleared afterwards, so the banner
        // stays even when the yokai pulls away.
        if (!reached(player, yokai, YOKAI_DISTANCE)) return;
        const auto y = getActor(yokai);
        y->setAnimation(walk);
        y->setXVelocity(YOKAI_SPEED);
        set(_PlayerUnlocked, true);
    });
}

void TempleRoom::drawBanner(const std::string& banner)
{
    addWhenDrawingListener(nullptr, [this, banner](std::shared_ptr<brisane::G> g) {
        if (!_PlayerUnlocked || !g) return;
        // Centres the text by hand: on a screen 640 wide, a banner of 200 starts at 320 - 100 =
        // 220.
        const double w = temple::textWidth(BANNER_FONT, banner);
        temple::drawIn(*g, BANNER_FONT, banner, getScreenWidth() / 2.0 - w / 2, BANNER_Y);
    });
}

void TempleRoom::listenForLevelOver(const std::string& flag, bool clearCoins)
{
    // Hears the change that listenForGoal makes. The flag is captured by value because the
    // caller's string may be gone when the task runs.
    addPropertyChangeListener("_LevelOver", fw::Dynamic(), [flag, clearCoins](fw::Dynamic value) {
        if (!value.isBool() || !value.asBool()) return;
        runLater(RECORD_DELAY_MS, [flag, clearCoins] {
            // Record, clear, then save: the save must come last to include both changes.
            temple::recordFlag(flag);
            // The coins were counted into "Total Coin" as they were picked up.
            if (clearCoins) setGameAttribute(progress::Coin, 0);
            saveGame(progress::SaveFile, [](bool) { temple::switchToHallwayScene(); });
        });
    });
}

} // namespace scripts
