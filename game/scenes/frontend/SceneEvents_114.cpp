/*
 * Shows one line of text over a jingle and leaves by a timer set at the start. No input is
 * handled, so the card stays up for the full `CARD_MS`; the line is drawn again on each draw call.
 */
#include "game/scenes/frontend/SceneEvents_114.h"

#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "game/scenes/frontend/FrontEnd.h"

namespace scripts {

using namespace frontend;

void SceneEvents_114::init()
{
    unpause();
    play(JINGLE);
    hideCursor();
    runLater(CARD_MS, [] { switchTo(NEXT_SCENE, createFadeOut(2.0), createFadeIn(2.0)); });
    addWhenDrawingListener(nullptr, [](std::shared_ptr<brisane::G> g) {
        if (!g) return;
        g->setFont(getFont(DRAWN_FONT));
        g->drawString(LINE, centredX(getFont(MEASURED_FONT), LINE, 200), 140);
    });
}

const fw::ClassInfo& SceneEvents_114::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_114").build();
    return info;
}

} // namespace scripts
