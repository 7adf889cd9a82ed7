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

void defeatAshiaraiBoss(Script& scene, BandageFightFields f)
{
    withActor(kFoot, [](Actor& a) { a.disableBehavior(kFootBehaviour); });
    withActor(kShadow, [](Actor& a) {
        a.disableBehavior(kShadowBehaviour);
        a.fadeTo(0, 1, fw::Dynamic(fw::Easing::get(fw::EaseCurve::Quad, fw::EaseMode::Out)));
    });
    withActor(kFoot, [](Actor& a) { a.setXVelocity(0); });
    withActor(kShadow, [](Actor& a) { a.setXVelocity(0); });
    withActor(kFoot, [](Actor& a) { a.setYVelocity(kFootFlyOff); });
    for (int id : kOpened) withActor(id, [](Actor& a) { a.setY(Script::getSceneHeight()); });
    scene.set(f.bossDefeated, true);
    withActor(kBroughtIn, [](Actor& a) { a.setX(kBroughtInX); });
    if (progress::listHas(progress::GameList, "Bone01"))
        withActor(kBoneBroughtIn, [](Actor& a) { a.setX(kBroughtInX); });
    Script::fadeOutSoundOnChannel(MUSIC_CHANNEL, 2);
}
} // namespace

void startBandageFight()
{
    makeAlwaysSimulated({kFoot});
    resetCoins();
    loopMusic(kFightMusic);
}

void addBandageKills(Script& scene, BandageFightFields f)
{
    const struct {
        int bandage;
        bool* killed;
    } bandages[] = {{46, &f.bandageOneKilled}, {48, &f.bandageTwoKilled}, {49, &f.bandageThreeKilled}};
    for (const auto& b : bandages)
        scene.addWhenKilledListener(Script::getActor(b.bandage), [&scene, f, killed = b.killed] {
            scene.set(*killed, true);
            scene.set(f.stage, f.stage - 1);
        });
}

void addAshiaraiDefeat(Script& scene, BandageFightFields f)
{
    scene.addPropertyChangeListener("_Stage", fw::Dynamic(), [&scene, f](const fw::Dynamic& value) {
        if (value.asFloat() < 1) defeatAshiaraiBoss(scene, f);
    });
}

} // namespace scripts
