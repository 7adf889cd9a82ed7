#pragma once
// The world map ("Map", scene 24), the hub of the game's progress. At each
// start it reloads the save keeping the coin totals the player brought,
// plays the path reveal a first clear has earned, lays the map out for the
// progress made and puts the figure back on the square it left from. While
// it runs: the information panel opens over a square, the square's area
// name, collection marks and completion mark are drawn on it, the figures
// change layer by their height, and "action1" on a square saves and enters
// the square's scene.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

namespace map {
struct Reveal;
}

class SceneEvents_24 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_24, brisane::SceneScript)
public:
    static constexpr int FIGURE = 1;       // the player's figure
    static constexpr int PANEL = 2;        // the information panel
    static constexpr int FIGURE_TYPE = 2379;
    static constexpr int MAP_MUSIC = 744, ENTRY_SOUND = 2096;
    static constexpr int NAME_FONT = 2101, MEASURE_FONT = 1659;
    static constexpr int PANEL_OPEN_FRAME = 9;

    std::shared_ptr<brisane::Actor> _Player;
    double _CoinCarryOver = 0;
    bool _PlayingCutscene = false;
    double _CoinSpentRecord = 0;

    void init() override;

private:
    void restoreLevelStateAfterLoad();
    // Starts the reveal or the music "Cutscene" calls for.
    void playPendingCutscene();
    void layOutFromProgress();
    void placeFigureByPreviousScene();

    // The path reveals (MapReveals.cpp).
    void startReveal(const map::Reveal& reveal);
    void runRevealStep(const map::Reveal& reveal, std::size_t step);
    void endPathReveal();

    // The listeners.
    void updateInfoPanel();
    void drawAreaLabel(brisane::G& g);
    void drawSquareMarks(brisane::G& g);
    void drawAreaCompletionMark(brisane::G& g);
    void enterAreaOnAction(bool pressed);
    void placeByPlayerHeight();

    // Selects the names' font; whether the names and marks show this frame.
    bool namesShow(brisane::G& g);
    bool figureIn(int region);
};

} // namespace scripts
