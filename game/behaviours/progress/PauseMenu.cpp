/*
 * Supplies the building blocks from which the pause menus are assembled. The "enter" toggle and
 * closeMenu both change _GameisPaused through set, which announces the change to the onOpened and
 * onClosed listeners. The engine's own pause is separate state: the toggle changes both, while
 * closeMenu leaves the engine paused. Cursor rows are worked out from the y recorded in
 * createCursor, so that must run before any cursor move or row test.
 */
#include "game/behaviours/progress/PauseMenu.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/graphics/transitions/Transition.h"
#include "game/behaviours/progress/DoorPassage.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kTotalsFont = 782;
constexpr double kCursorY = 60;

std::string counted(const char* letter, const char* attribute)
{
    // A total of 12 with the letter "C" gives "C12X".
    return letter + brisane::Script::getGameAttribute(attribute).toString() + "X";
}
} // namespace

void PauseMenu::startClosed(bool hideMouse)
{
    if (hideMouse) hideCursor();
    theEngine().unpause();
    set(_GameisPaused, false);
}

void PauseMenu::registerToggle()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (!isKeyPressed("enter") || isTransitioning()) return;
        // Read before the engine state changes, because the sound and the announced flag both
        // depend on the former state.
        const bool resume = theEngine().isPaused();
        if (resume) theEngine().unpause();
        else theEngine().pause();
        playSound(getSound(resume ? SOUND_CLOSED : SOUND_OPENED));
        set(_GameisPaused, !resume);
    });
}

void PauseMenu::onMenuKey(const std::string& control, std::function<void()> action)
{
    addKeyStateListener(control, [this, action = std::move(action)](bool pressed) {
        // The listener hears releases as well as presses, so without the first test one keystroke
        // would act twice.
        if (pressed && _GameisPaused) action();
    });
}

void PauseMenu::onOpened(std::function<void()> open)
{
    addPropertyChangeListener("_GameisPaused", {}, [open = std::move(open)](const fw::Dynamic& value) {
        if (value.asBool()) open();
    });
}

void PauseMenu::onClosed(std::function<void()> close)
{
    addPropertyChangeListener("_GameisPaused", {}, [close = std::move(close)](const fw::Dynamic& value) {
        if (!value.asBool()) close();
    });
}

void PauseMenu::createTitle(int typeID, bool anchored)
{
    createRecycledActor(getActorType(typeID), 0, 0, FRONT);
    set(_PauseTitle, getLastCreatedActor());
    if (anchored && _PauseTitle) _PauseTitle->anchorToScreen();
}

void PauseMenu::createCursor(double x)
{
    createRecycledActor(getActorType(CURSOR_TYPE), x, kCursorY, FRONT);
    set(_Cursor, getLastCreatedActor());
    // The first row is then read back from the actor rather than taken from the constant, so that
    // later comparisons use the actor's own y.
    _Cursor->anchorToScreen();
    set(_CURSORSTARTY, _Cursor->getY());
}

// True only at alpha 1 exactly, so a cursor still fading does not count. It is also false when
// there is no cursor.
bool PauseMenu::cursorOpaque() const { return _Cursor && _Cursor->alpha * 100 == 100; }

void PauseMenu::cursorDown(int rows)
{
    // With a start y of 60 and 3 rows the limit is 60 + 30 * 2 = 120: the cursor goes 60, 90, 120,
    // and a further press returns here without a sound.
    if (_Cursor->getY() >= _CURSORSTARTY + ROW * (rows - 1)) return;
    _Cursor->setY(_Cursor->getY() + ROW);
    playSound(getSound(SOUND_DOWN));
}

void PauseMenu::cursorUp()
{
    if (_Cursor->getY() <= _CURSORSTARTY) return;
    _Cursor->setY(_Cursor->getY() - ROW);
    playSound(getSound(SOUND_UP));
}

// An exact comparison, which works because the cursor moves by whole rows from the recorded start.
bool PauseMenu::cursorOnRow(int row) const { return _Cursor->getY() == _CURSORSTARTY + ROW * (row - 1); }

void PauseMenu::closeMenu() { set(_GameisPaused, false); }

void PauseMenu::resumeRow()
{
    closeMenu();
    // Needed because closing the menu only changes the flag, and the engine would stay paused.
    theEngine().unpause();
    playSound(getSound(SOUND_CLOSED));
}

void PauseMenu::chooseResumeRetryQuit()
{
    // Also rules out a null cursor, which the row tests below would dereference.
    if (!cursorOpaque()) return;
    if (cursorOnRow(1)) resumeRow();
    if (cursorOnRow(2)) {
        closeMenu();
        // Comes before the choice sound, which it would otherwise cut off.
        stopAllSounds();
        playSound(getSound(SOUND_CHOSEN));
        reloadCurrentScene(createRectangleOut(0.5), createRectangleIn(0.5));
    }
    if (cursorOnRow(3)) {
        closeMenu();
        runLater(1000, unpauseOnTimer()); // bound to nothing: it waits while the game is paused
        stopAllSounds();
        playSound(getSound(SOUND_CHOSEN));
        switchScene(MAP_SCENE, createCircleOut(1), createCircleIn(1));
    }
}

std::shared_ptr<Actor> PauseMenu::createPicture(double x, double y, const std::string& animation)
{
    createRecycledActor(getActorType(PICTURE_TYPE), x, y, FRONT);
    auto picture = getLastCreatedActor();
    picture->setAnimation(animation);
    picture->anchorToScreen();
    return picture;
}

void PauseMenu::drawTotals(brisane::G& g, double y)
{
    g.setFont(getFont(kTotalsFont));
    g.drawString("Z", 140, y);
    g.drawString(counted("C", progress::TotalNeko), 140, y);
    g.drawString("Z", 210, y);
    g.drawString(counted("O", progress::TotalCoin), 210, y);
    // Bones, like tapes below, appear only from a total of 1, while cats and coins are drawn even
    // at 0.
    if (asNumber(getGameAttribute(progress::TotalBones)) >= 1) {
        g.drawString("Z", 70, y);
        g.drawString(counted("B", progress::TotalBones), 70, y);
    }
    if (asNumber(getGameAttribute(progress::TotalTapes)) >= 1) {
        g.drawString("Z", 280, y);
        g.drawString(counted("T", progress::TotalTapes), 280, y);
    }
}

} // namespace scripts
