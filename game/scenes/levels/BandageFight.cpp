/*
 * Ties the end of the fight to a counter. The kill listeners set up in init lower _Stage, and a
 * property listener on it calls defeat(), which sends the foot away, clears the arena and brings
 * in what follows. Nothing else here calls defeat().
 */
#include "game/scenes/levels/BandageFight.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr int kFoot = 23, kShadow = 24;
constexpr int kFightMusic = 735;
constexpr const char* kFootBehaviour = "Ashiarai Yashki Behaviour";
constexpr const char* kShadowBehaviour = "Ashiarai Shadow Behaviour";
constexpr int kOpened[] = {27, 26, 25, 32};
constexpr int kBroughtIn = 61, kBoneBroughtIn = 64;
constexpr double kBroughtInX = 300;
constexpr double kFootFlyOff = -30;

} // namespace

void BandageFightScene::defeat()
{
    // The behaviours are switched off before any velocity is set, so that they do not steer the
    // actors against the values below.
    withActor(kFoot, [](Actor& a) { a.disableBehavior(kFootBehaviour); });
    withActor(kShadow, [](Actor& a) {
        a.disableBehavior(kShadowBehaviour);
        a.fadeTo(0, 1, fw::Dynamic(fw::Easing::get(fw::EaseCurve::Quad, fw::EaseMode::Out)));
    });
    withActor(kFoot, [](Actor& a) { a.setXVelocity(0); });
    withActor(kShadow, [](Actor& a) { a.setXVelocity(0); });
    withActor(kFoot, [](Actor& a) { a.setYVelocity(kFootFlyOff); });
    // A y equal to the scene height puts the top of these actors at the bottom edge, out of the
    // way.
    for (int id : kOpened) withActor(id, [](Actor& a) { a.setY(Script::getSceneHeight()); });
    set(_BossDefeated, true);
    withActor(kBroughtIn, [](Actor& a) { a.setX(kBroughtInX); });
    if (progress::listHas(progress::GameList, "Bone01"))
        withActor(kBoneBroughtIn, [](Actor& a) { a.setX(kBroughtInX); });
    Script::fadeOutSoundOnChannel(MUSIC_CHANNEL, 2);
}

void BandageFightScene::init()
{
    makeAlwaysSimulated({kFoot});
    resetCoins();
    loopMusic(kFightMusic);

    const struct {
        int bandage;
        bool* killed;
    } bandages[] = {{46, &_BandageOneKilled}, {48, &_BandageTwoKilled}, {49, &_BandageThreeKilled}};
    // The listener copies the pointer to the flag, because the table itself is gone when init
    // returns.
    for (const auto& b : bandages)
        addWhenKilledListener(getActor(b.bandage), [this, killed = b.killed] {
            set(*killed, true);
            set(_Stage, _Stage - 1);
        });

    addBossExit(*this, 1, "Boss 01 Beat", firstClear());

    // The key is the member name registered in declareFight, not the label "Stage". Three kills
    // take the value through 2 and 1 to 0, the first one below 1.
    addPropertyChangeListener("_Stage", fw::Dynamic(), [this](const fw::Dynamic& value) {
        if (value.asFloat() < 1) defeat();
    });
}

} // namespace scripts
