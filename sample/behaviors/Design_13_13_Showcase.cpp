/*
 * Runs a scene's HUD and its way out. init() loads the saved game first, then adds the listeners
 * for the enter key, the door region and the drawing. Key and door both end in
 * _customEvent_GoNext(), which saves before it asks for the switch, so that a following scene with
 * this behaviour loads the current values.
 */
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

void Design_13_13_Showcase::init()
{
    loadGame(SAVE_FILE);
    addWhenUpdatedListener(nullptr, [this] {
        if (isKeyPressed("enter")) _customEvent_GoNext();
    });
    // A scene without this region gets no door listener and can still be left with the enter key.
    // The leaving flag is read once, here, so a later change has no effect.
    if (auto door = getRegion(kDoorRegion)) {
        auto onDoor = [this] { _customEvent_GoNext(); };
        if (leaving) addActorExitsRegionListener(door, onDoor);
        else addActorEntersRegionListener(door, onDoor);
    }
    auto font = getFont(kHudFont);
    addWhenDrawingListener(nullptr, [this, font](std::shared_ptr<brisane::G> g) {
        if (!g) return;
        g->setFont(font);
        // The attribute is read at each drawing, so the HUD follows changes. A value that is not
        // finite is shown as 0, because converting it to int would be undefined.
        const double coins = asNumber(getGameAttribute(counter));
        g->drawString(counter + ": " + std::to_string(std::isfinite(coins) ? int(coins) : 0), 8, 8);
        g->drawString("ARROWS MOVE  SPACE JUMPS  ENTER NEXT SCENE", 8, 200);
    });
}

void Design_13_13_Showcase::_customEvent_GoNext()
{
    // The flag is set before the switch and not cleared here, so the key and the door together
    // start one switch. Without a next scene the call returns before it saves anything.
    if (leavingScene || !next || isTransitioning()) return;
    leavingScene = true;
    saveGame(SAVE_FILE);
    switchScene(next->ID, createFadeOut(kFadeSeconds), createFadeIn(kFadeSeconds));
}

const fw::ClassInfo& Design_13_13_Showcase::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_13_13_Showcase")
                                          .attribute("Next Scene", BR_MEMBER(next))
                                          .attribute("Counter", BR_MEMBER(counter))
                                          .attribute("Enemies", BR_MEMBER(enemies))
                                          .attribute("Fade", BR_MEMBER(fade))
                                          .attribute("Switch On Leaving", BR_MEMBER(leaving))
                                          .method(BR_MEMBER(_customEvent_GoNext))
                                          .build();
    return info;
}

} // namespace scripts
