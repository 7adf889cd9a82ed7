#pragma once
// The title and menu scene. One scene holds four screens side by side: the
// title, the main menu below it, the options panel right of the menu and
// the controls screen above the options. The camera follows a camera-target
// actor; the script moves between screens by giving it a velocity, and the
// target's resting point says which screen is shown. The options panel
// toggles autorun and full screen and saves them at once; the controls
// screen assigns gamepad buttons to controls and saves the mapping.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_44 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_44, brisane::SceneScript)
public:
    bool _CanChangeKey = false;
    std::shared_ptr<brisane::Actor> _AssignScreen;
    bool _GameisPaused = false;
    bool _GotoDemo = false;

    // Scene actors.
    static constexpr int CAMERA_TARGET = 4, MENU_CURSOR = 5, OPTIONS_LABEL = 9, OPTIONS_CURSOR = 10,
                         GAMEPAD_PANEL = 11, ROW_CURSOR = 12, CONTROLS_PICTURE = 13, CONTROLS_TEXT = 14,
                         AUTORUN_SWITCH = 15, CONTINUE_ITEM = 25, MINIGAMES_ITEM = 26;
    // How much of itself an item the cursor cannot reach shows.
    static constexpr double DIMMED = 0.4;
    static constexpr int TITLE_WALKERS[] = {7, 8, 3};
    static constexpr int PROMPT_TYPE = 809;
    static constexpr int PROMPT_TIMEOUT_FRAME = 49;
    static constexpr int AUTORUN_READY_FRAME = 6;
    static constexpr int SUMMARY_FONT = 782, VERSION_FONT = 2348;
    static constexpr int TITLE_MUSIC = 137, MENU_MUSIC = 528;
    // Shown where the player looks after a setting could not be saved.
    static constexpr const char* SAVE_FAILED_TEXT = "(save_failed)";
    static constexpr int SAVE_FAILED_MS = 3000;

    void init() override;

private:
    std::shared_ptr<brisane::Actor> a(int id);
    // Where the camera target rests (rounded position), if it rests there.
    bool restsAt(int x, int y);
    bool onMainMenu();
    void leaveTitle();
    void onDown();
    void onUp();
    void selectOnMainMenu();
    void selectOnOptions();
    void selectOnControls();
    void onEnter();
    void assignButton(const std::string& button);
    void removePrompt();
    void drawSummary(brisane::G& g);
    // Saves the settings; `then` runs once saving completes, whatever its
    // outcome, and a failure is shown on the screen for a while.
    void saveSettings(std::function<void()> then);

    bool saveFailed_ = false;
};

} // namespace scripts
