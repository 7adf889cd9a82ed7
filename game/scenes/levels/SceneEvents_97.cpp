/*
 * Freezes the player in a trigger zone, then runs a timed speech and leaves the scene. Timers
 * raise the three display flags one by one, and the drawing listener only reads them. The bone
 * count is read for two ends: at the trigger to choose where the game goes next, and on each draw
 * to choose the words.
 */
#include "game/scenes/levels/SceneEvents_97.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/levels/BossScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kPlayer = 7, kMusic = 2147, kSpeechFont = 2101;
constexpr int kFight = 95;
constexpr const char* kEncountered = "Boss 04 Encountered";
constexpr double kBonesNeeded = 3;

struct Speech {
    const char* lines[3];
};
constexpr Speech kThanks = {{"i thank you kind child", "your kindness i will repay", "please stay, forever"}};
constexpr Speech kThreat = {{"you have what is mine", "now i'll take you apart too", "like they did to me. "}};
constexpr Speech kAsk = {{"parts of me they stole", "bring at least 3 of them", "then you can go home."}};
constexpr double kLineY[] = {60, 70, 80};

bool enoughBones() { return numberOf(progress::TotalBones) >= kBonesNeeded; }

const Speech& chosenSpeech()
{
    // With 3 bones or more, an earlier recorded meeting gives kThanks and none gives kThreat. With
    // 2 bones it is kAsk either way, so recording the meeting during that speech does not change
    // the words on screen.
    if (enoughBones()) return progress::listHas(progress::GameList, kEncountered) ? kThanks : kThreat;
    return kAsk;
}
} // namespace

void SceneEvents_97::init()
{
    resetCoins();
    setGameAttribute(progress::Checkpoint, false);
    setGameAttribute(progress::PlayerX, 0);
    // SceneEvents_95 adds 1 to this number in its init, so its count starts afresh from here.
    setGameAttribute(progress::PreviousTempleRoomNumber, 0);
    loopMusic(kMusic);

    addWhenUpdatedListener(nullptr, [] {
        withActor(kPlayer, [](Actor& player) {
            const double x = player.getY() > 2040 ? 3000 : 180;
            withActor(28, [x](Actor& a) { a.setX(x); });
        });
    });
    addWhenUpdatedListener(nullptr, [this] {
        // The frozen player stays in the zone, so without this latch every update would trigger
        // the scene again.
        if (_CutsceneStarted) return;
        const auto player = getActor(kPlayer);
        if (!player || player->dead || player->recycled) return;
        if (player->getXCenter() > 190 && player->getXCenter() < 210 && player->getY() <= 1980) trigger();
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) { drawSpeech(*g); });
    addActorEntersRegionListener(getRegion(0), [](std::shared_ptr<Actor> entering) {
        // The null test matters: if getActor also gave null, two null pointers would compare
        // equal.
        if (entering && entering == getActor(kPlayer)) leaveToMapScene();
    });
}

void SceneEvents_97::trigger()
{
    set(_CutsceneStarted, true);
    disableBehaviours(kPlayer, {behavior_name::Running, behavior_name::Walking, behavior_name::Jumping,
                                behavior_name::AnimationManager, behavior_name::Ducking, behavior_name::Dust});
    disableBehaviorForScene(behavior_name::Pause);
    withActor(kPlayer, [](Actor& a) {
        a.setAnimation("Idle Right");
        a.setXVelocity(0);
    });
    // Nested delays add up: the lines appear at 1, 2 and 3 s, which leaves the last one about 4 s
    // before the exit at 7 s.
    runLater(1000, [this] {
        set(_DisplayMessage, true);
        runLater(1000, [this] {
            set(_DisplayMessage2, true);
            runLater(1000, [this] { set(_DisplayMessage3, true); });
        });
    });
    if (enoughBones()) {
        runLater(7000, [] { fadeToScene(kFight, 1, 1, WHITE); });
        return;
    }
    runLater(7000, [] {
        // Added before the save so that the save can include it, and only if absent, so repeat
        // visits add no second entry.
        if (!progress::listHas(progress::GameList, kEncountered)) progress::append(progress::GameList, kEncountered);
        fadeOutForAllSounds(2);
        saveGame(progress::SaveFile, [](bool) { fadeToScene(MAP_SCENE, 2, 2, 0); });
    });
}

void SceneEvents_97::drawSpeech(brisane::G& g)
{
    const auto font = getFont(kSpeechFont);
    g.setFont(font);
    if (!_DisplayMessage) return;
    const Speech& speech = chosenSpeech();
    const bool shown[] = {true, _DisplayMessage2, _DisplayMessage3};
    for (int i = 0; i < 3; ++i) {
        if (!shown[i]) continue;
        const std::string line = speech.lines[i];
        const double width = font && font->font ? font->font->getTextWidth(line) / brisane::Engine::SCALE : 0;
        g.drawString(line, getScreenWidth() / 2.0 - width / 2, kLineY[i]);
    }
}

const fw::ClassInfo& SceneEvents_97::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_97")
                                          .attribute("Cutscene Started", BR_MEMBER(_CutsceneStarted))
                                          .attribute("Display Message", BR_MEMBER(_DisplayMessage))
                                          .attribute("Display Message 2", BR_MEMBER(_DisplayMessage2))
                                          .attribute("Display Message 3", BR_MEMBER(_DisplayMessage3))
                                          .build();
    return info;
}

} // namespace scripts
