/*
 * Puts the level's pause menu together from the shared PauseMenu parts: the base supplies the
 * toggle, the cursor and the choices, and the handlers here add the title, the map and the sound
 * channels. The opened and closed handlers form a pair, and what one fixes, creates or pauses the
 * other releases.
 */
#include "game/behaviours/progress/Design_75_75_Pause.h"

#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/DoorPassage.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kTitleType = 791;
constexpr int kMapType = 2061;
} // namespace

void Design_75_75_Pause::init()
{
    startClosed(true);
    registerToggle();
    onOpened([this] {
        createTitle(kTitleType, true);
        const bool mapLayout = progress::listHas(progress::LevelSpecificList, "Map");
        // Holding "Map" moves the cursor from x 140 to 70.
        createCursor(mapLayout ? 70 : 140);
        if (mapLayout)
            for (const auto& map : liveActorsOfType(kMapType)) map->anchorToScreen();
        // The same two channels are resumed in onClosed; both places must change together.
        pauseSoundOnChannel(1);
        pauseSoundOnChannel(2);
    });
    onMenuKey("down", [this] { cursorDown(3); });
    onMenuKey("up", [this] { cursorUp(); });
    onMenuKey("action1", [this] { chooseResumeRetryQuit(); });
    onClosed([this] {
        recycleActor(_PauseTitle);
        recycleActor(_Cursor);
        // Releases the live maps without testing for the map piece again.
        for (const auto& map : liveActorsOfType(kMapType)) map->unanchorFromScreen();
        resumeSoundOnChannel(1);
        resumeSoundOnChannel(2);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (_GameisPaused) drawTotals(*g, 170);
    });
}

const fw::ClassInfo& Design_75_75_Pause::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_75_75_Pause");
        declareMenu(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
