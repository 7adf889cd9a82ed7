/*
 * Runs the title, main menu, options and controls as one scene, with the camera target's position
 * as the state: title (180, 60), menu (180, 320), options (620, 320), controls (620, 60). Input
 * handlers give the target a velocity, an update listener stops it at the next resting point, and
 * `restsAt` and `onMainMenu` decide which handler may act. The chosen item is likewise read from a
 * cursor actor's coordinates. `_CanChangeKey` marks the wait for a gamepad button, and changed
 * options are stored through `saveSettings`.
 */
#include "game/scenes/frontend/SceneEvents_44.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/input/Input.h"
#include "engine/models/Actor.h"
#include "engine/utils/Utils.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/frontend/FrontEnd.h"

namespace scripts {

using brisane::Actor;
using namespace frontend;

namespace {

// Resting points of the camera target.
constexpr int TITLE_X = 180, TITLE_Y = 60, MENU_Y = 320, OPTIONS_X = 620, CONTROLS_Y = 60;
// Main-menu items: the cursor's place on the slanted column.
constexpr int NEW_GAME_X = 220, NEW_GAME_Y = 270, OPTIONS_ITEM_X = 210, OPTIONS_ITEM_Y = 300, CONTINUE_X = 200,
              CONTINUE_Y = 330, MINIGAMES_X = 190, MINIGAMES_Y = 360;
// Options rows (the options cursor's y).
constexpr int ROW_CONTROLS = 250, ROW_GAMEPAD = 280, ROW_AUTORUN = 310, ROW_FULL_SCREEN = 340, ROW_QUIT = 370;
// Gamepad rows (the row cursor's y) and the controls they assign.
constexpr int PAD_ROW_X = 420, PAD_FIRST_ROW = 45, PAD_ROW_STEP = 15, PAD_SAVE_ROW = 150;
// The order is that of the rows: y 45 is "up", 60 "left", and so on to "enter" at 135. The save
// row at 150 follows directly, so a new control would need that row moved.
constexpr const char* PAD_CONTROLS[] = {"up", "left", "right", "down", "action1", "action2", "enter"};
constexpr int PARKED_X = 800;

// The cast cuts the fraction off: 319.9 becomes 319 and does not match a resting point at 320.
int rounded(double v) { return int(v); }

} // namespace

std::shared_ptr<Actor> SceneEvents_44::a(int id) { return getActor(id); }

bool SceneEvents_44::restsAt(int x, int y)
{
    auto target = a(CAMERA_TARGET);
    return rounded(target->getX()) == x && rounded(target->getY()) == y;
}

bool SceneEvents_44::onMainMenu()
{
    auto target = a(CAMERA_TARGET);
    // The x test is looser than `restsAt`, so the menu still counts as current during the first 20
    // pixels of the slide to the options.
    return rounded(target->getY()) == MENU_Y && target->getX() < 200;
}

void SceneEvents_44::init()
{
    unpause();
    hideCursor();
    theEngine().cameraFollow(a(CAMERA_TARGET), true, true);
    stopSoundOnChannel(2);
    loopSoundOnChannel(getSound(TITLE_MUSIC), 1);
    setVolumeForChannel(1.0, 2);
    for (int id : TITLE_WALKERS) a(id)->setAnimation("Walk Right");
    a(ROW_CURSOR)->setAnimation("Short");
    if (!hasProgress()) {
        // With progress the cursor keeps the place the scene gave it.
        a(MENU_CURSOR)->setX(NEW_GAME_X);
        a(MENU_CURSOR)->setY(NEW_GAME_Y);
        // Without progress the cursor stops at the options item: what lies
        // below it cannot be chosen, and shows so.
        for (int id : {CONTINUE_ITEM, MINIGAMES_ITEM}) a(id)->alpha = DIMMED;
    }

    // 1: the camera follows its target, which stops at the edges of the screens.
    addWhenUpdatedListener(nullptr, [this] {
        auto target = a(CAMERA_TARGET);
        theEngine().cameraFollow(target, true, true);
        // Moving up from the menu, a target at y 58 is stopped and put back to 60, which makes
        // `restsAt` true for the title. The comparisons are strict, so a target exactly on a limit
        // keeps a velocity that leads away from it.
        if (target->getY() < TITLE_Y) {
            target->setYVelocity(0);
            target->setY(TITLE_Y);
        }
        if (target->getY() > MENU_Y) {
            target->setYVelocity(0);
            target->setY(MENU_Y);
        }
        if (target->getX() > OPTIONS_X) {
            target->setXVelocity(0);
            target->setX(OPTIONS_X);
        }
        if (target->getX() < TITLE_X) {
            target->setXVelocity(0);
            target->setX(TITLE_X);
        }
    });
    // 2: any key leaves the title.
    addAnyKeyPressedListener([this] { leaveTitle(); });
    // 3 to 7: the controls.
    addKeyStateListener("enter", [this](bool pressed) {
        if (pressed) onEnter();
    });
    addKeyStateListener("down", [this](bool pressed) {
        if (pressed && !isTransitioning()) onDown();
    });
    addKeyStateListener("up", [this](bool pressed) {
        if (pressed && !isTransitioning()) onUp();
    });
    addKeyStateListener("action1", [this](bool pressed) {
        if (!pressed) return;
        if (onMainMenu() && !isTransitioning()) selectOnMainMenu();
        if (restsAt(OPTIONS_X, MENU_Y)) selectOnOptions();
    });
    // One press cannot open the gamepad panel and also choose a row there: opening it just gives
    // the target a velocity, while `selectOnControls` needs it above y 100.
    addKeyStateListener("action1", [this](bool pressed) {
        if (pressed) selectOnControls();
    });
    // 8: a gamepad button is assigned while the prompt waits; otherwise it
    // leaves the title as a key does, so that a pad alone can start.
    addAnyGamepadPressedListener([this](const std::string& button) {
        if (_CanChangeKey) assignButton(button);
        else leaveTitle();
    });
    // 9: waiting for a button shows the prompt.
    addPropertyChangeListener("_CanChangeKey", {}, [this](const fw::Dynamic& value) {
        if (!(value.isBool() && value.asBool())) return;
        // The prompt is fetched as the last created actor, so no other actor may be created
        // between these two calls.
        createRecycledActor(getActorType(PROMPT_TYPE), 460, 20, FRONT);
        set(_AssignScreen, getLastCreatedActor());
    });
    // 10: the wait ends when the prompt's animation reaches its last frame.
    addWhenUpdatedListener(nullptr, [this] {
        if (_CanChangeKey && _AssignScreen && _AssignScreen->getCurrentFrame() == PROMPT_TIMEOUT_FRAME) {
            set(_CanChangeKey, false);
            removePrompt();
        }
    });
    // 11: the progress summary beside the continue item.
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        // The summary belongs to the continue item and vanishes as soon as the cursor leaves that
        // row.
        if (g && hasProgress() && onMainMenu() && rounded(a(MENU_CURSOR)->getY()) == CONTINUE_Y) drawSummary(*g);
    });
    // 12: the options cursor's look follows the panel's.
    addWhenUpdatedListener(nullptr, [this] {
        const std::string panel = a(OPTIONS_LABEL)->getAnimation();
        if (panel == "Main Option Menu") a(OPTIONS_CURSOR)->setAnimation("Long");
        if (panel == "Assign Gamepad") a(OPTIONS_CURSOR)->setAnimation("Short");
    });
    // 13: "left" slides back from the options panel.
    addKeyStateListener("left", [this](bool pressed) {
        auto target = a(CAMERA_TARGET);
        if (pressed && a(OPTIONS_LABEL)->getAnimation() == "Main Option Menu" && target->getX() > 300 &&
            rounded(target->getY()) == MENU_Y) {
            target->setXVelocity(-70);
            play(SOUND_BACK);
        }
    });
    // 14: the version on the options panel, and a failed save wherever it shows.
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (!g) return;
        if (restsAt(OPTIONS_X, MENU_Y)) {
            g->setFont(getFont(VERSION_FONT));
            g->drawString("v1.0.1", 360, 200);
        }
        if (saveFailed_) {
            g->setFont(getFont(VERSION_FONT));
            g->drawString(SAVE_FAILED_TEXT, 20, 200);
        }
    });
}

void SceneEvents_44::leaveTitle()
{
    // Once the target has moved a pixel this test fails, so further keys during the slide do not
    // restart the menu music.
    if (!restsAt(TITLE_X, TITLE_Y) || isTransitioning()) return;
    a(CAMERA_TARGET)->setYVelocity(40);
    play(SOUND_LEAVE_TITLE);
    fadeOutSoundOnChannel(1, 1.0);
    fadeInSoundOnChannel(2, 1.0);
    setVolumeForChannel(1.0, 2);
    loopSoundOnChannel(getSound(MENU_MUSIC), 2);
}

void SceneEvents_44::onDown()
{
    if (onMainMenu()) {
        // Without progress the cursor stops at the options item; with it, at
        // the minigames below the continue item.
        auto cursor = a(MENU_CURSOR);
        // The steps of 30 down and 10 left meet the item constants exactly: (220, 270), (210,
        // 300), (200, 330), (190, 360). `selectOnMainMenu` compares both coordinates, so steps and
        // constants must change together.
        const int last = hasProgress() ? MINIGAMES_Y : OPTIONS_ITEM_Y;
        if (cursor->getY() < last) {
            cursor->setY(cursor->getY() + 30);
            cursor->setX(cursor->getX() - 10);
            play(SOUND_CURSOR_DOWN);
        }
    }
    if (restsAt(OPTIONS_X, MENU_Y)) {
        auto cursor = a(OPTIONS_CURSOR);
        // The end is tested by equality, so the cursor must stand on one of the rows, 30 apart
        // from 250 to 370, for the stop to work.
        if (rounded(cursor->getY()) != ROW_QUIT) {
            cursor->setY(cursor->getY() + 30);
            play(SOUND_CURSOR_DOWN);
        }
    }
    // Keyboard help and gamepad rows share one camera place; the row cursor's x tells them apart,
    // as it is parked at 800 for the former. It stays put during the wait, so the button goes to
    // the row that was chosen.
    if (restsAt(OPTIONS_X, CONTROLS_Y) && !_CanChangeKey && rounded(a(ROW_CURSOR)->getX()) == PAD_ROW_X) {
        auto cursor = a(ROW_CURSOR);
        if (rounded(cursor->getY()) != PAD_SAVE_ROW) {
            cursor->setY(cursor->getY() + PAD_ROW_STEP);
            play(SOUND_CURSOR_DOWN);
        }
    }
}

void SceneEvents_44::onUp()
{
    if (onMainMenu()) {
        auto cursor = a(MENU_CURSOR);
        if (cursor->getY() > NEW_GAME_Y) {
            cursor->setY(cursor->getY() - 30);
            cursor->setX(cursor->getX() + 10);
            play(SOUND_CURSOR_UP);
        } else {
            // Up on the first item returns to the title. The two channels are cross-faded and no
            // loop is started here, as the title music has been looping on channel 1 since `init`.
            fadeOutSoundOnChannel(2, 1.0);
            fadeInSoundOnChannel(1, 1.0);
            a(CAMERA_TARGET)->setYVelocity(-40);
        }
    }
    if (restsAt(OPTIONS_X, MENU_Y)) {
        auto cursor = a(OPTIONS_CURSOR);
        if (rounded(cursor->getY()) != ROW_CONTROLS) {
            cursor->setY(cursor->getY() - 30);
            play(SOUND_CURSOR_UP);
        }
    }
    if (restsAt(OPTIONS_X, CONTROLS_Y) && !_CanChangeKey && rounded(a(ROW_CURSOR)->getX()) == PAD_ROW_X) {
        auto cursor = a(ROW_CURSOR);
        if (rounded(cursor->getY()) != PAD_FIRST_ROW) {
            cursor->setY(cursor->getY() - PAD_ROW_STEP);
            play(SOUND_CURSOR_UP);
        }
    }
}

void SceneEvents_44::selectOnMainMenu()
{
    auto cursor = a(MENU_CURSOR);
    const int x = rounded(cursor->getX()), y = rounded(cursor->getY());
    if (x == NEW_GAME_X && y == NEW_GAME_Y) {
        if (!hasProgress()) {
            switchTo(OPENING_SCENE, createFadeOut(3), createFadeIn(5));
            // Sounds are stopped before the start sound is played; the other order would cut it
            // off.
            stopAllSounds();
            play(SOUND_START);
        } else {
            switchTo(LOAD_SCENE, createFadeOut(1), createFadeIn(1));
            fadeOutForAllSounds(2);
            play(SOUND_FORWARD);
        }
    } else if (x == CONTINUE_X && y == CONTINUE_Y) {
        switchTo(MAP_SCENE, createFadeOut(2), createCircleIn(2));
        stopAllSounds();
        play(SOUND_START);
    } else if (x == OPTIONS_ITEM_X && y == OPTIONS_ITEM_Y) {
        a(CAMERA_TARGET)->setXVelocity(70);
        play(SOUND_FORWARD);
    } else if (x == MINIGAMES_X && y == MINIGAMES_Y) {
        switchTo(MINIGAME_MENU_SCENE, createCircleOut(1), createCircleIn(1));
        stopAllSounds();
        play(SOUND_LEAVE_TITLE);
    }
}

void SceneEvents_44::selectOnOptions()
{
    auto target = a(CAMERA_TARGET);
    switch (rounded(a(OPTIONS_CURSOR)->getY())) {
    case ROW_CONTROLS:
        target->setYVelocity(-70);
        // This row and the next slide to the same place, so each brings its own actors into view
        // and parks the other's at x 800. `onEnter` and the row handlers later read those
        // positions to know which panel is open.
        a(GAMEPAD_PANEL)->setX(PARKED_X);
        a(ROW_CURSOR)->setX(PARKED_X);
        a(CONTROLS_PICTURE)->setX(580);
        a(CONTROLS_TEXT)->setX(440);
        break;
    case ROW_GAMEPAD:
        a(GAMEPAD_PANEL)->setX(340);
        a(ROW_CURSOR)->setX(PAD_ROW_X);
        a(CONTROLS_PICTURE)->setX(PARKED_X);
        a(CONTROLS_TEXT)->setX(PARKED_X);
        brisane::Input::enableJoystick();
        target->setYVelocity(-70);
        break;
    case ROW_AUTORUN: {
        auto toggle = a(AUTORUN_SWITCH);
        // Presses are ignored until the switch shows its ready frame, so a new toggle cannot begin
        // at another point of its animation.
        if (toggle->getCurrentFrame() != AUTORUN_READY_FRAME) break;
        const fw::Dynamic autorun = getGameAttribute(Autorun);
        if (!autorun.isBool()) break;
        // The animation shows the new state: autorun true plays "OFF" and stores false.
        toggle->setAnimation(autorun.asBool() ? "OFF" : "ON");
        setGameAttribute(Autorun, !autorun.asBool());
        saveSettings([] { play(SOUND_SAVED); });
        break;
    }
    case ROW_FULL_SCREEN: {
        auto options = progress::list(ConfigList);
        if (!options) {
            options = fw::newArray();
            setGameAttribute(ConfigList, options);
        }
        auto it = std::find_if(options->begin(), options->end(),
                               [](const fw::Dynamic& e) { return sameAs(e, FullScreen); });
        // The entry's presence is the setting: found means full screen was on, so it is removed,
        // otherwise it is added. `SceneEvents_18` reads the same entry at the next start.
        if (it != options->end()) options->erase(it);
        else options->push_back(FullScreen);
        saveSettings([] { toggleFullScreen(); });
        break;
    }
    case ROW_QUIT:
        exitGame();
        break;
    default:
        break;
    }
}

void SceneEvents_44::selectOnControls()
{
    auto target = a(CAMERA_TARGET);
    // The test allows some room around the resting point, so a row can be chosen just before the
    // slide ends. During a wait it fails, which keeps a second prompt from opening.
    if (!(target->getY() < 100 && target->getX() > 600 && !_CanChangeKey)) return;
    auto cursor = a(ROW_CURSOR);
    if (rounded(cursor->getX()) != PAD_ROW_X) return;
    const int y = rounded(cursor->getY());
    // A y of 75 is row 2, "right"; a y between rows is ignored.
    if (y >= PAD_FIRST_ROW && y < PAD_SAVE_ROW && (y - PAD_FIRST_ROW) % PAD_ROW_STEP == 0) {
        set(_CanChangeKey, true);
    } else if (y == PAD_SAVE_ROW) {
        saveSettings([this] {
            a(CAMERA_TARGET)->setYVelocity(70);
            play(SOUND_BACK);
        });
    }
}

void SceneEvents_44::onEnter()
{
    auto target = a(CAMERA_TARGET);
    // Enter leaves the controls place just when the gamepad panel is parked; with that panel open,
    // the way back is its save row.
    if (restsAt(OPTIONS_X, CONTROLS_Y) && rounded(a(GAMEPAD_PANEL)->getX()) == PARKED_X) {
        target->setYVelocity(70);
        play(SOUND_BACK);
    }
    // Any x past 300 will do, so a slide towards the options can also be turned back halfway.
    if (target->getX() > 300 && rounded(target->getY()) == MENU_Y) {
        target->setXVelocity(-70);
        play(SOUND_BACK);
    }
}

void SceneEvents_44::assignButton(const std::string& button)
{
    // A cursor at y 90 gives (90 - 45) / 15 = 3, "down". The save row would give 7, past the seven
    // entries, and is turned away below with the wait still on.
    const int row = (rounded(a(ROW_CURSOR)->getY()) - PAD_FIRST_ROW) / PAD_ROW_STEP;
    if (row < 0 || row >= int(std::size(PAD_CONTROLS))) return;
    brisane::Input::mapJoystickButton(button, PAD_CONTROLS[row]);
    set(_CanChangeKey, false);
    // The mapping is saved at once, under the name `SceneEvents_18` loads it by, and does not wait
    // for the save row.
    brisane::Input::saveJoystickConfig(gamepadConfigName(getGameAttribute(Gamepad)));
    removePrompt();
    play(SOUND_SAVED);
}

void SceneEvents_44::removePrompt()
{
    // The pointer is kept after recycling. Both callers clear `_CanChangeKey` first, and the
    // timeout check tests that flag before it looks at the prompt.
    if (_AssignScreen) recycleActor(_AssignScreen);
}

void SceneEvents_44::drawSummary(brisane::G& g)
{
    g.setFont(getFont(SUMMARY_FONT));
    auto counter = [&g](double x, char letter, const char* attribute) {
        // Two strings share one place, "Z" first and then the count over it, such as "C12X" for
        // 12. Cats and coins show even at zero, bones and tapes from 1 on.
        g.drawString("Z", x, 200);
        std::string text(1, letter);
        text += getGameAttribute(attribute).toString();
        text += 'X';
        g.drawString(text, x, 200);
    };
    counter(140, 'C', progress::TotalNeko);
    counter(210, 'O', progress::TotalCoin);
    if (asNumber(getGameAttribute(progress::TotalBones)) >= 1) counter(70, 'B', progress::TotalBones);
    if (asNumber(getGameAttribute(progress::TotalTapes)) >= 1) counter(280, 'T', progress::TotalTapes);
}

void SceneEvents_44::saveSettings(std::function<void()> then)
{
    // `then` is moved into the callback so that it lives until the save has finished. It runs
    // after a failed save too: the option still takes effect in this session, while the failure
    // text shows for `SAVE_FAILED_MS`.
    saveGame(progress::SaveFile, [this, then = std::move(then)](bool saved) {
        if (!saved) {
            saveFailed_ = true;
            runLater(SAVE_FAILED_MS, [this] { saveFailed_ = false; });
        }
        then();
    });
}

const fw::ClassInfo& SceneEvents_44::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_44")
                                          .attribute("Can Change Key?", BR_MEMBER(_CanChangeKey))
                                          .attribute("AssignScreen", BR_MEMBER(_AssignScreen))
                                          .attribute("Game is Paused", BR_MEMBER(_GameisPaused))
                                          .attribute("Go to Demo", BR_MEMBER(_GotoDemo))
                                          .build();
    return info;
}

} // namespace scripts
