/*
 * Polls for hits on every update and uses the boss's own animation as the lock between them:
 * struckBy needs "Alive", and both kinds of hit set "Injured". An ordinary hit returns it to
 * "Alive" at the end of its flash; the final blow does not. The final blow and the ending are
 * separate steps, joined by finalBlowLanded_, because the height of actor 7 may not yet allow the
 * ending.
 */
#include "game/scenes/levels/SceneEvents_95.h"

#include "engine/models/Actor.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kBoss = 24, kWatched = 7, kCheckpointActor = 28;
constexpr int kMusic = 1611, kHitSound = 2419, kEnding = 101;
constexpr int kFinalType = 637, kRemovedType = 2116, kMovedAsideType = 208;
constexpr double kBandLeft = 440, kBandRight = 460;
constexpr double kRevealHeight = 200, kCompleteAbove = 240;
constexpr double kShove = 10;
constexpr int kDefeatedTint = 0xFFCC33;

// The tints take the first, third and fifth places in the list given to flashStages, with 0
// between them.
struct HitKind {
    int type;
    int tint1, tint3, tint5;
};
constexpr HitKind kOrdinaryHits[] = {{282, 0xFFC800, 0xFFC800, 0xFFC800}, {635, 0xFF9900, 0xFF9900, 0xFF9933}};

fw::Dynamic quadIn() { return fw::Dynamic(fw::Easing::get(fw::EaseCurve::Quad, fw::EaseMode::In)); }

void fadeIn(int id, double seconds)
{
    withActor(id, [seconds](Actor& a) { a.fadeTo(1, seconds, quadIn()); });
}

double yOfWatched()
{
    double y = 0;
    withActor(kWatched, [&y](Actor& a) { y = a.getY(); });
    return y;
}

// Whether a live actor of the type shows "Solid" inside the band while the
// boss is on screen and "Alive".
bool struckBy(int type)
{
    const auto boss = brisane::Script::getActor(kBoss);
    if (!boss || !boss->isOnScreen()) return false;
    bool struck = false;
    // Once one actor has struck, the rest are passed over, so several in the band at once make one
    // hit. Both edges are excluded: x 440 misses, 441 counts.
    forEachLiveActorOfType(type, [&](Actor& a) {
        if (struck || a.getX() <= kBandLeft || a.getX() >= kBandRight || a.getAnimation() != "Solid") return;
        struck = boss->getAnimation() == "Alive";
    });
    return struck;
}

void ordinaryHit(const HitKind& kind)
{
    brisane::Script::playSound(brisane::Script::getSound(kHitSound));
    withActor(kBoss, [](Actor& boss) { boss.setAnimation("Injured"); });
    flashStages(kBoss, {kind.tint1, 0, kind.tint3, 0, kind.tint5, 0}, [](int stage) {
        // Velocities for stages 0 to 4, the last one stopping the boss; stage 5 sets "Alive" and
        // so opens the boss to the next hit.
        static constexpr double kShake[] = {-kShove, kShove, -kShove, kShove, 0};
        withActor(kBoss, [stage](Actor& boss) {
            if (stage < 5) boss.setXVelocity(kShake[stage]);
            else boss.setAnimation("Alive");
        });
    });
}
} // namespace

void SceneEvents_95::init()
{
    resetCoins();
    // Raised before the test below, so a stored 4 becomes 5 here and moves actor 373.
    progress::addTo(progress::PreviousTempleRoomNumber, 1);
    loopMusic(kMusic);
    restoreCheckpoint(getActor(kCheckpointActor));
    if (isNumber(progress::PreviousTempleRoomNumber) && numberOf(progress::PreviousTempleRoomNumber) >= 5)
        withActor(373, [](Actor& a) { a.setX(340); });
    for (int id : {27, 24, 25, 26}) withActor(id, [](Actor& a) { a.alpha = 0; });

    addWhenUpdatedListener(nullptr, [this] {
        if (yOfWatched() > kRevealHeight) return;
        set(_RevealBoss, true);
        forEachLiveActorOfType(kMovedAsideType, [](Actor& a) { a.setX(2000); });
        setScrollSpeedForBackground(0, "9", -1.5, 0);
    });
    // Fade-ins start in turn, counted from the boss's entry: the boss at 0 s, actor 25 at 2 s,
    // actors 27 and 26 at 4 s.
    addActorPositionListener(getActor(kBoss), [](bool enteredScreen) {
        if (!enteredScreen) return;
        fadeIn(kBoss, 2);
        runLater(2000, [] {
            fadeIn(25, 3);
            runLater(2000, [] {
                fadeIn(27, 3);
                fadeIn(26, 3);
            });
        });
    });
    runLater(2000, guard([] { withActor(43, [](Actor& a) { a.setX(180); }); }));
    // Each listener keeps a reference to its table entry, which stays valid because kOrdinaryHits
    // has static storage.
    for (const HitKind& kind : kOrdinaryHits)
        addWhenUpdatedListener(nullptr, [&kind] {
            if (struckBy(kind.type)) ordinaryHit(kind);
        });
    addWhenUpdatedListener(nullptr, [this] {
        if (struckBy(kFinalType)) finalBlow();
        else completeWhenReady();
    });
}

void SceneEvents_95::finalBlow()
{
    playSound(getSound(kHitSound));
    withActor(375, [](Actor& a) { a.setY(240); });
    disableBehaviorForScene(behavior_name::Pause);
    // The checkpoint values are reset before completeWhenReady is called, since that may call
    // saveGame straight away.
    setGameAttribute(progress::Checkpoint, false);
    setGameAttribute(progress::PlayerX, 0);
    recycleLiveActorsOfType(kRemovedType);
    finalBlowLanded_ = true;
    completeWhenReady();
    withActor(kBoss, [](Actor& boss) { boss.setAnimation("Injured"); });
    // Each 200 ms cycle is 100 ms to the left in tint, then 100 ms to the right without it;
    // nothing here cancels it.
    runPeriodically(200, [] {
        withActor(kBoss, [](Actor& boss) {
            boss.setFilter(createTintFilter(kDefeatedTint, 1));
            boss.setXVelocity(-kShove);
        });
        runLater(100, [] {
            withActor(kBoss, [](Actor& boss) {
                boss.clearFilters();
                boss.setXVelocity(kShove);
            });
        });
    });
}

void SceneEvents_95::completeWhenReady()
{
    if (!finalBlowLanded_ || completed_ || yOfWatched() >= kCompleteAbove) return;
    // Latched before the save because updates keep calling this method; without it the music fade
    // and the save would be started again. The ending follows whatever result the save reports.
    completed_ = true;
    if (!progress::listHas(progress::GameList, "Game Complete")) progress::append(progress::GameList, "Game Complete");
    fadeOutSoundOnChannel(MUSIC_CHANNEL, 5);
    saveGame(progress::SaveFile, [](bool) { fadeToScene(kEnding, 5, 3, WHITE); });
}

const fw::ClassInfo& SceneEvents_95::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_95").attribute("Reveal Boss", BR_MEMBER(_RevealBoss)).build();
    return info;
}

} // namespace scripts
