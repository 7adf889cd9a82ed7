#include "sample/behaviors/Design_13_13_Showcase.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Group.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"

namespace scripts {

namespace {
constexpr int kDoorRegion = 0;
constexpr int kHudFont = 5;
constexpr double kFadeSeconds = 0.4;
} // namespace

Design_13_13_Showcase::Design_13_13_Showcase()
{
    nameMap->set("Next Scene", "next");
    nameMap->set("Counter", "counter");
    counter = "Coins";
    nameMap->set("Enemies", "enemies");
    nameMap->set("Fade", "fade");
    fade = "none";
    nameMap->set("Switch On Leaving", "leaving");
}

void Design_13_13_Showcase::init()
{
    loadGame(SAVE_FILE);
    addWhenUpdatedListener(nullptr, guard([this](double, fw::ArrayPtr) {
        if (isKeyPressed("enter")) _customEvent_GoNext();
    }));
    auto door = theEngine().getRegion(kDoorRegion);
    auto onDoor = guard([this](fw::Dynamic, fw::ArrayPtr) { _customEvent_GoNext(); });
    if (door) {
        if (leaving) addActorExitsRegionListener(door, onDoor);
        else addActorEntersRegionListener(door, onDoor);
    }
    auto font = getFont(kHudFont);
    addWhenDrawingListener(nullptr, guard([this, font](std::shared_ptr<brisane::G> g, double, double, fw::ArrayPtr) {
        if (!g) return;
        g->setFont(font);
        const double coins = asNumber(getGameAttribute(counter));
        g->drawString(counter + ": " + std::to_string(std::isfinite(coins) ? int(coins) : 0), 8, 8);
        g->drawString("ARROWS MOVE  SPACE JUMPS  ENTER NEXT SCENE", 8, 200);
    }));
}

void Design_13_13_Showcase::_customEvent_GoNext()
{
    if (leavingScene || !next || isTransitioning()) return;
    leavingScene = true;
    saveGame(SAVE_FILE);
    switchScene(next->ID, createFadeOut(kFadeSeconds), createFadeIn(kFadeSeconds));
}

const fw::ClassInfo& Design_13_13_Showcase::staticClassInfo()
{
    using C = Design_13_13_Showcase;
    static const fw::ClassInfo info = declare<C>("scripts.Design_13_13_Showcase")
                                          .field("next", &C::next)
                                          .field("counter", &C::counter)
                                          .field("enemies", &C::enemies)
                                          .field("fade", &C::fade)
                                          .field("leaving", &C::leaving)
                                          .method("_customEvent_GoNext", &C::_customEvent_GoNext)
                                          .build();
    return info;
}

} // namespace scripts
