/*
 * Asks for confirmation before a new game, using the cursor actor's x as the only record of the
 * answer. The left and right listeners move it between two fixed positions, and "action1" reads it
 * to choose between the title and the opening. Only the second path calls resetProgress. Key
 * presses are ignored while a scene transition runs, so an answer cannot be given twice.
 */
#include "game/scenes/frontend/SceneEvents_86.h"

#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/frontend/FrontEnd.h"

namespace scripts {

using namespace frontend;

namespace {

struct Line {
    const char* text;
    // The x the text is centred on, not its left edge, and the y passed on to drawCentred.
    double centre, y;
};
constexpr Line kLines[] = {
    {"starting a new game will erase all previous gameplay data.", 200, 60},
    {"do you still want to proceed?", 200, 80},
    {"(yes)", 300, 116},
    {"(no)", 100, 116},
};

} // namespace

void SceneEvents_86::init()
{
    addWhenDrawingListener(nullptr, [](std::shared_ptr<brisane::G> g) {
        if (!g) return;
        g->setFont(getFont(FONT));
        for (const Line& line : kLines) drawCentred(*g, line.text, line.centre, line.y);
    });
    addKeyStateListener("right", [](bool pressed) {
        if (!pressed || isTransitioning()) return;
        auto cursor = getActor(CURSOR);
        // The coordinate is a floating-point number, so it is cut to an integer before the
        // comparison. A press towards the side already chosen does nothing and makes no sound.
        if (int(cursor->getX()) == NO_X) {
            cursor->setX(YES_X);
            play(SOUND_CURSOR_UP);
        }
    });
    addKeyStateListener("left", [](bool pressed) {
        if (!pressed || isTransitioning()) return;
        auto cursor = getActor(CURSOR);
        if (int(cursor->getX()) == YES_X) {
            cursor->setX(NO_X);
            play(SOUND_CURSOR_DOWN);
        }
    });
    addKeyStateListener("action1", [](bool pressed) {
        if (!pressed || isTransitioning()) return;
        const int x = int(getActor(CURSOR)->getX());
        if (x == NO_X) {
            stopSoundOnChannel(2);
            switchTo(TITLE_SCENE, createFadeOut(1), createFadeIn(2));
            play(SOUND_BACK);
        } else if (x == YES_X) {
            // Done before the switch is requested, so the opening scene starts from cleared
            // values.
            resetProgress();
            switchTo(OPENING_SCENE, createFadeOut(3), createFadeIn(5));
            // Must come before the start sound, which it would otherwise cut off.
            stopAllSounds();
            play(SOUND_START);
        }
    });
}

void SceneEvents_86::resetProgress()
{
    // Emptied in place: every holder of these lists sees them empty.
    for (const char* name : {progress::GameList, progress::ItemList, "Tapes Played", progress::LevelSpecificList})
        if (auto entries = progress::list(name)) entries->clear();
        else setGameAttribute(name, fw::newArray());
    // These two hold names, so their empty state is the text "None" rather than a number.
    for (const char* name : {"Previous Scene", "Previous Level"}) setGameAttribute(name, "None");
    for (const char* name : {progress::TotalCoin, progress::TotalNeko, progress::TotalTapes, progress::TotalBones,
                             progress::CoinsSpent, progress::SavedCoins, progress::ExitCount})
        setGameAttribute(name, 0);
    // A new game has no pending map cutscene and no checkpoint.
    setGameAttribute(progress::Cutscene, "Blank");
    // Clears the checkpoint through the shared helper instead of setting an attribute here.
    clearCheckpoint();
}

const fw::ClassInfo& SceneEvents_86::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_86").build();
    return info;
}

} // namespace scripts
