/*
 * Starts the looping music and registers two listeners: one on the exit region, which pauses,
 * fades the sound and switches scene, and one on updates, which drives the light and the cats.
 * Each update checks both lantern types in turn; every live lantern found sets the light and runs
 * the cat pass, so with no lantern alive nothing here touches the cats. No state is kept between
 * updates, as actors are looked up afresh each time.
 */
#include "game/scenes/towns/SceneEvents_108.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/scenes/towns/TownScenes.h"

namespace scripts {

namespace {
constexpr int kMusic = 2401;
constexpr double kFadeSeconds = 2, kCircleSeconds = 2;
constexpr double kSinkSpeed = 1;

// The live actors of a type: a copy, skipping empty, dead and recycled entries.
std::vector<std::shared_ptr<brisane::Actor>> liveOfType(int typeID)
{
    std::vector<std::shared_ptr<brisane::Actor>> found;
    const auto all = brisane::Script::getActorsOfType(brisane::Script::getActorType(typeID));
    if (!all) return found;
    const auto listed = *all;
    for (const auto& a : listed)
        if (a && !a->dead && !a->recycled) found.push_back(a);
    return found;
}
} // namespace

void SceneEvents_108::init()
{
    setVolumeForChannel(1, MUSIC_CHANNEL);
    loopSoundOnChannel(getSound(kMusic), MUSIC_CHANNEL);
    addActorEntersRegionListener(getRegion(EXIT_REGION), [](std::shared_ptr<brisane::Actor> entering) {
        // Without this test, any actor crossing the region would end the scene.
        if (!isInGroup(entering, PLAYER_GROUP)) return;
        pause(); // the Record Store resumes the game
        fadeOutForAllSounds(kFadeSeconds);
        switchWithCircles(RECORD_STORE_SCENE, kCircleSeconds, kCircleSeconds);
    });
    addWhenUpdatedListener(nullptr, [this] { lightUpDanceFloor(); });
}

void SceneEvents_108::lightUpDanceFloor()
{
    lightFor(LANTERN_LIGHT_TYPE);
    lightFor(LANTERN_CHARACTER_TYPE);
}

void SceneEvents_108::lightFor(int lanternType)
{
    for (const auto& lantern : liveOfType(lanternType)) {
        if (!lantern->isAlive()) continue;
        if (const auto light = getActor(LIGHT)) light->setAnimation("Light");
        holdCats();
    }
}

void SceneEvents_108::holdCats()
{
    for (const auto& cat : liveOfType(CAT_TYPE)) {
        const std::string animation = cat->getAnimation();
        if (animation == "Gold" || animation == "Gold Clear") cat->setYVelocity(kSinkSpeed);
        // The line holds cats in any animation, not just the gold ones. A cat at 121 is put back
        // to 120 but keeps its speed, so the clamp has to run again on later updates.
        if (cat->getY() > CAT_LINE_Y) cat->setY(CAT_LINE_Y);
    }
}

const fw::ClassInfo& SceneEvents_108::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_108").build();
    return info;
}

} // namespace scripts
