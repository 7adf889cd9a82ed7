/*
 * Reveals a tally line by line through a chain of timers: `reveal` sets one flag and schedules the
 * next, and the drawing listener shows the lines whose flags are set. The flags stay set, so lines
 * add up on screen. A separate update listener recycles actors when the watched actor reaches a
 * given frame.
 */
#include "game/scenes/frontend/SceneEvents_112.h"

#include <array>

#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/frontend/FrontEnd.h"

namespace scripts {

using namespace frontend;

void SceneEvents_112::init()
{
    hideCursor();
    runLater(FIRST_LINE_MS, [this] { reveal(0); });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (!g) return;
        if (_TextOne) {
            // The font is set with the first line alone; the later lines rely on it, which works
            // because `_TextOne` is set first and stays set.
            g->setFont(getFont(FONT));
            drawCentred(*g, "(total_#_" + getGameAttribute(progress::TotalNeko).toString() + "/60)", 200, 60);
        }
        if (_TextTwo)
            drawCentred(*g, "(total_~x00a5_" + getGameAttribute(progress::TotalTapes).toString() + "/29)", 200, 90);
        if (_TextThree)
            drawCentred(*g, "(total_&_" + getGameAttribute(progress::TotalBones).toString() + "/5)", 200, 120);
        if (_TextFour) {
            const fw::Dynamic coins = getGameAttribute(progress::TotalCoin), spent = getGameAttribute(progress::CoinsSpent);
            // Coins held and coins spent make the total gathered: 120 and 30 give 150. Two
            // integers stay an integer, other numbers add as floats, and if either is no number
            // the texts are joined instead.
            const fw::Dynamic sum = coins.isNumber() && spent.isNumber()
                                        ? (coins.isInt() && spent.isInt() ? fw::Dynamic(coins.asInt() + spent.asInt())
                                                                          : fw::Dynamic(coins.toFloat() + spent.toFloat()))
                                        : fw::Dynamic(coins.toString() + spent.toString());
            drawCentred(*g, "(total_@_" + sum.toString() + ")", 200, 150);
        }
    });
    addWhenUpdatedListener(nullptr, [] {
        auto watched = getActor(WATCHED);
        if (!watched || watched->getCurrentFrame() != LEAVING_FRAME) return;
        const auto leaving = getActorsOfType(getActorType(LEAVING_TYPE));
        if (!leaving) return;
        // The loop runs over a copy, since recycling an actor may change the engine's own list.
        const std::vector<std::shared_ptr<brisane::Actor>> copy = *leaving;
        for (const auto& actor : copy)
            if (actor && !actor->dead && !actor->recycled) recycleActor(actor);
    });
}

void SceneEvents_112::reveal(size_t index)
{
    const std::array<bool*, 5> flags = {&_TextOne, &_TextTwo, &_TextThree, &_TextFour, &_TextFive};
    set(*flags[index], true);
    if (index + 1 < flags.size()) {
        // Flags fall at 5, 6, 7, 8 and 9 seconds; the fifth draws no line and starts the last
        // wait, which ends at 14.
        runLater(LINE_MS, [this, index] { reveal(index + 1); });
    } else {
        runLater(LAST_WAIT_MS, [] { switchTo(TITLE_SCENE, createFadeOut(2.0), createFadeIn(2.0)); });
    }
}

const fw::ClassInfo& SceneEvents_112::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_112")
                                          .attribute("Text One", BR_MEMBER(_TextOne))
                                          .attribute("Text Two", BR_MEMBER(_TextTwo))
                                          .attribute("Text Three", BR_MEMBER(_TextThree))
                                          .attribute("Text Four", BR_MEMBER(_TextFour))
                                          .attribute("Text Five", BR_MEMBER(_TextFive))
                                          .build();
    return info;
}

} // namespace scripts
