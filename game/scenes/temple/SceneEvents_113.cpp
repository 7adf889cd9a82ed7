/*
 * Runs a room where a cat speaks as the player comes near and a gift waits to be touched. Touching
 * it records a flag, saves the game and, from the save's callback, fades through white to the
 * reward scene.
 */
#include "game/scenes/temple/SceneEvents_113.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kPlayer = 2, kGift = 3, kCat = 4;
constexpr int kRewardScene = 114, kWhite = 0xFFFFFF;
constexpr double kNear = 100, kLineY = 80;
constexpr const char* kLine = "(for_your_generosity_please<accept_this_gift)";
constexpr const char* kCostume = "Dudu Costume";

// The sound fade of 2 seconds lasts as long as the fade out and the fade in together, 1 second
// each.
void switchToRewardScene()
{
    using brisane::Script;
    Script::theEngine().pause();
    Script::fadeOutForAllSounds(2.0);
    Script::switchScene(kRewardScene, Script::createFadeOut(1.0, kWhite), Script::createFadeIn(1.0, kWhite));
}
} // namespace

void SceneEvents_113::init()
{
    // The hallway's exit and this scene's own pause the engine before they switch, so a scene has
    // to unpause when it starts.
    theEngine().unpause();
    hideCursor();
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawCatLine(*g);
    });
    addCollisionListener(getActor(kPlayer), [this](std::shared_ptr<brisane::Collision> c) { takeGoldCatGift(c); });
}

// Shown while the player approaches the cat from its left.
void SceneEvents_113::drawCatLine(brisane::G& g)
{
    const auto player = getActor(kPlayer), cat = getActor(kCat);
    if (theEngine().isPaused() || !player || !cat) return;
    const double px = player->getXCenter(), cx = cat->getXCenter();
    // Both bounds are strict: with the cat's centre at 300, the line shows for player centres
    // between 200 and 300. Nearness is tested in scene coordinates, but the text is placed by the
    // cat's screen position.
    if (px > cx - kNear && cx > px) temple::drawCentred(g, temple::SPEECH_FONT, kLine, cat->getScreenX(), kLineY);
}

void SceneEvents_113::takeGoldCatGift(const std::shared_ptr<brisane::Collision>& c)
{
    // The null test on otherActor must stay before the comparison, or an absent gift would equal
    // an absent other actor.
    if (!c || !c->otherActor || c->otherActor != getActor(kGift)) return;
    temple::recordFlag(kCostume);
    // The flag is set before the save starts so that the save can include it. The callback ignores
    // its result and switches either way.
    saveGame(progress::SaveFile, [](bool) { switchToRewardScene(); });
}

const fw::ClassInfo& SceneEvents_113::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_113").build();
    return info;
}

} // namespace scripts
