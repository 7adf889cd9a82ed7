/*
 * Builds a pause menu from the handlers PauseMenu offers: opening creates the title, cursor and
 * quest pictures, the keys move the cursor or choose a row, and closing removes what opening made.
 * Sound channels 1 and 2 are paused and resumed by the same pair. Leaving for the map runs from
 * the save's callback, so the scene changes after the save has reported back.
 */
#include "game/behaviours/progress/Design_1230_1230.h"

#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/DoorPassage.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/QuestPictures.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts {

namespace {
constexpr int kTitleType = 2342;
constexpr double kQuestY = 125;
constexpr double kQuestX[] = {75, 145, 215, 285};
} // namespace

void Design_1230_1230::init()
{
    startClosed(true);
    registerToggle();
    onOpened([this] {
        createTitle(kTitleType, true);
        createCursor(140);
        pauseSoundOnChannel(1);
        pauseSoundOnChannel(2);
        std::shared_ptr<brisane::Actor>* fields[] = {&_Coin, &_BigCoin, &_Lantern, &_Pepper};
        // The index ties three arrays together, so QUEST_ITEMS must keep the order of fields and
        // have no more than four entries. An item not held leaves a gap: with only the first and
        // third, the pictures stand at 75 and 215.
        for (size_t i = 0; i < std::size(QUEST_ITEMS); ++i) {
            const QuestItem& q = QUEST_ITEMS[i];
            if (!progress::listHas(progress::GameList, q.flag)) continue;
            createRecycledActor(getActorType(PICTURE_TYPE), kQuestX[i], kQuestY, FRONT);
            set(*fields[i], getLastCreatedActor());
            (*fields[i])->setAnimation(q.animation);
            (*fields[i])->anchorToScreen();
            greyIfDone(q, *fields[i]);
        }
    });
    onMenuKey("down", [this] { cursorDown(2); });
    onMenuKey("up", [this] { cursorUp(); });
    onMenuKey("action1", [this] {
        // A key press counts only while the cursor is opaque.
        if (!cursorOpaque()) return;
        if (cursorOnRow(1)) resumeRow();
        if (cursorOnRow(2)) {
            closeMenu();
            runLater(1000, unpauseOnTimer()); // bound to nothing: it waits while the game is paused
            // Stopping comes before playing, or the choice's own sound would be cut off too.
            stopAllSounds();
            playSound(getSound(SOUND_CHOSEN));
            // Cleared before the save starts, so the saved game has no active checkpoint.
            setGameAttribute(progress::Checkpoint, false);
            setGameAttribute(progress::PlayerX, 0);
            // The callback ignores the flag it receives, so the map scene is entered whatever the
            // save reports.
            saveGame(progress::SaveFile, [](bool) { switchScene(MAP_SCENE, createCircleOut(1), createCircleIn(1)); });
        }
    });
    onClosed([this] {
        recycleActor(_PauseTitle);
        recycleActor(_Cursor);
        // Works by type, so it clears the pictures without going through the four fields.
        recycleLiveActorsOfType(PICTURE_TYPE);
        resumeSoundOnChannel(1);
        resumeSoundOnChannel(2);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (_GameisPaused) drawTotals(*g, 170);
    });
}

const fw::ClassInfo& Design_1230_1230::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_1230_1230");
        declareMenu(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
