#pragma once
// What the pause menus share. "enter" pauses the game and opens the menu: a
// title picture, a cursor over rows 30 pixels apart and the collection
// totals; "down" and "up" move the cursor, "action1" chooses its row, and
// "enter" again, or a choice, closes it. The menu state is "Game is Paused";
// announcing it opens or closes the menu. Every menu resumes the game at its
// start, so a scene that carries one starts unpaused.

#include <functional>
#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptBuilder.h"
#include "game/behaviours/player/InheritedField.h"

namespace brisane {
class Actor;
class G;
} // namespace brisane

namespace scripts {

class PauseMenu : public brisane::SceneScript {
public:
    bool _GameisPaused = false;
    std::shared_ptr<brisane::Actor> _PauseTitle;
    std::shared_ptr<brisane::Actor> _Cursor;
    double _CURSORSTARTY = 0;
    bool _StartingPosition = false;
    double _PlayerX = 0;
    double _PlayerY = 0;
    std::shared_ptr<brisane::Actor> _ItemIcon;
    double _ItemListNumber = 0;
    std::string _ItemName;
    std::shared_ptr<brisane::Actor> _IconSlots;
    double _CURSORSTARTX = 0;
    std::shared_ptr<brisane::Actor> _Lantern;
    std::shared_ptr<brisane::Actor> _BigCoin;
    std::shared_ptr<brisane::Actor> _Coin;
    std::shared_ptr<brisane::Actor> _Pepper;

    // The attribute lines: the first five, or all sixteen, in their order.
    template <class C> static void declareMenu(brisane::ScriptBuilder<C>& b, bool allSixteen = true);

protected:
    static constexpr int CURSOR_TYPE = 799;
    static constexpr int PICTURE_TYPE = 1664;
    static constexpr int SOUND_CHOSEN = 854;
    static constexpr int SOUND_CLOSED = 855;
    static constexpr int SOUND_OPENED = 856;
    static constexpr int SOUND_DOWN = 858;
    static constexpr int SOUND_UP = 859;
    static constexpr double ROW = 30;

    // The start every menu shares: the mouse pointer hidden (when asked),
    // the game resumed, the menu closed.
    void startClosed(bool hideMouse);
    // The toggle on "enter" (when updated): no transition running, it
    // resumes a paused game or pauses a running one, with its sound, and
    // announces the new state.
    void registerToggle();
    // Key-state listener that acts on a press while the menu is open.
    void onMenuKey(const std::string& control, std::function<void()> action);
    // Property-change listener of the menu state: `open` runs on true, `close` on false.
    void onOpened(std::function<void()> open);
    void onClosed(std::function<void()> close);

    // The title picture at (0, 0), kept in "Pause Title".
    void createTitle(int typeID, bool anchored);
    // The cursor at (x, 60), fixed to the screen; its y is the first row.
    void createCursor(double x);
    bool cursorOpaque() const;
    // Cursor moves: down while above the last of `rows` rows, up while below the first.
    void cursorDown(int rows);
    void cursorUp();
    // Whether the cursor stands exactly on row `row` (from 1).
    bool cursorOnRow(int row) const;
    // Closes the menu (announced).
    void closeMenu();
    // Row 1: closes the menu, resumes the game, sound 855.
    void resumeRow();
    // The level menu's choice, while the cursor is opaque: resume, retry
    // (the scene reloaded under 0.5-second rectangles) or quit to the world
    // map (1-second circles). Retry and quit leave the game paused for the
    // scene they reach to resume.
    void chooseResumeRetryQuit();
    // A picture of type 1664 showing `animation` at (x, y), fixed to the screen.
    static std::shared_ptr<brisane::Actor> createPicture(double x, double y, const std::string& animation);
    // The collection totals in font 782 on the line at `y`.
    static void drawTotals(brisane::G& g, double y);
};

template <class C> void PauseMenu::declareMenu(brisane::ScriptBuilder<C>& b, bool allSixteen)
{
    b.attribute("Game is Paused", "_GameisPaused", own<C>(&PauseMenu::_GameisPaused))
        .attribute("Pause Title", "_PauseTitle", own<C>(&PauseMenu::_PauseTitle))
        .attribute("Cursor", "_Cursor", own<C>(&PauseMenu::_Cursor))
        .attribute("CURSOR START Y", "_CURSORSTARTY", own<C>(&PauseMenu::_CURSORSTARTY))
        .attribute("Starting Position", "_StartingPosition", own<C>(&PauseMenu::_StartingPosition));
    if (!allSixteen) return;
    b.attribute("Player X", "_PlayerX", own<C>(&PauseMenu::_PlayerX))
        .attribute("Player Y", "_PlayerY", own<C>(&PauseMenu::_PlayerY))
        .attribute("Item Icon", "_ItemIcon", own<C>(&PauseMenu::_ItemIcon))
        .attribute("Item List Number", "_ItemListNumber", own<C>(&PauseMenu::_ItemListNumber))
        .attribute("Item Name", "_ItemName", own<C>(&PauseMenu::_ItemName))
        .attribute("Icon Slots", "_IconSlots", own<C>(&PauseMenu::_IconSlots))
        .attribute("CURSOR START X", "_CURSORSTARTX", own<C>(&PauseMenu::_CURSORSTARTX))
        .attribute("Lantern", "_Lantern", own<C>(&PauseMenu::_Lantern))
        .attribute("Big Coin", "_BigCoin", own<C>(&PauseMenu::_BigCoin))
        .attribute("Coin", "_Coin", own<C>(&PauseMenu::_Coin))
        .attribute("Pepper", "_Pepper", own<C>(&PauseMenu::_Pepper));
}

} // namespace scripts
