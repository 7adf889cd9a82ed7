/*
 * Runs a room outside the TempleRoom frame, borrowing only its music id: there is no goal actor,
 * yokai or delayed record. Two regions decide everything. One goes straight back to the hallway,
 * while the other records the flag, saves, and picks the next scene in the save's callback.
 */
#include "game/scenes/temple/SceneEvents_81.h"

#include "engine/Engine.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/temple/TempleExits.h"
#include "game/scenes/temple/TempleRoom.h"

namespace scripts {

namespace {
constexpr int kBack = 0, kBeatRegion = 1;
constexpr int kBlack = 0, kWhite = 0xFFFFFF, kGold = 0xFFCC00;
constexpr const char* kFlag = "Temple 10 BEAT";
constexpr const char* kCostume = "Dudu Costume";

void switchToGoldCatOrHallway()
{
    using brisane::Script;
    // Tested when the save calls back, so the choice follows the list as it stands then. The
    // golden cat scene fades out to white and in from gold.
    if (temple::hasFlag(kCostume))
        temple::switchToHallwaySceneSlowly();
    else
        Script::switchScene(SceneEvents_81::GOLD_CAT_SCENE, Script::createFadeOut(2.0, kWhite),
                            Script::createFadeIn(2.0, kGold));
}
} // namespace

void SceneEvents_81::init()
{
    setGameAttribute(progress::Coin, 0);
    playSoundOnChannel(getSound(TempleRoom::ROOM_MUSIC), temple::MUSIC_CHANNEL); // once, not looped
    addActorEntersRegionListener(getRegion(kBack), [](std::shared_ptr<brisane::Actor> a) {
        if (!temple::isPlayer(a)) return;
        theEngine().pause();
        fadeOutForAllSounds(2.0);
        switchScene(temple::HALLWAY_SCENE, createFadeOut(2.0, kBlack), createFadeIn(2.0, kBlack));
    });
    addActorEntersRegionListener(getRegion(kBeatRegion), [](std::shared_ptr<brisane::Actor> a) {
        if (!temple::isPlayer(a)) return;
        theEngine().pause();
        fadeOutForAllSounds(2.0);
        // Must come before the save, or the saved list would lack this win.
        temple::recordFlag(kFlag);
        // The callback ignores its bool, so the scene changes whichever value the save reports;
        // switching only here keeps the room up until then.
        saveGame(progress::SaveFile, [](bool) { switchToGoldCatOrHallway(); });
    });
}

const fw::ClassInfo& SceneEvents_81::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_81").build();
    return info;
}

} // namespace scripts
