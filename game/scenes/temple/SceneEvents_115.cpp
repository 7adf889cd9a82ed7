/*
 * Runs the cat's room as it is after the gift: the cat's line is drawn while the player is near,
 * and the exit region hands whoever enters to the shared helper that saves and leaves.
 */
#include "game/scenes/temple/SceneEvents_115.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kPlayer = 2, kCat = 5, kExit = 0;
constexpr double kNear = 80, kLineY = 80;
constexpr const char* kLine = "(i_hope_to_see_you<again)";
} // namespace

void SceneEvents_115::init()
{
    // Undoes a pause left by the scene before, as SceneEvents_113 pauses the engine when it
    // leaves.
    theEngine().unpause();
    hideCursor();
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawCatLine(*g);
    });
    addActorEntersRegionListener(getRegion(kExit), [](std::shared_ptr<brisane::Actor> a) { temple::saveAndLeaveToMap(a); });
}

// Shown while the player is within 80 pixels of the cat, either side.
void SceneEvents_115::drawCatLine(brisane::G& g)
{
    const auto player = getActor(kPlayer), cat = getActor(kCat);
    if (theEngine().isPaused() || !player || !cat) return;
    const double px = player->getXCenter(), cx = cat->getXCenter();
    // With the cat's centre at 300, the line shows for player centres above 220 and below 380; at
    // exactly 80 pixels away it does not.
    if (px > cx - kNear && cx + kNear > px) temple::drawCentred(g, temple::SPEECH_FONT, kLine, cat->getScreenX(), kLineY);
}

const fw::ClassInfo& SceneEvents_115::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_115").build();
    return info;
}

} // namespace scripts
