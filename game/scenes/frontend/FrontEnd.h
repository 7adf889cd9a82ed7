#pragma once
// What the front end's scene scripts share: the scenes they lead to, the
// sounds of the menus, the progress test, centred text, the gamepad
// mapping's save name and the pad layout a first start begins with.

#include <memory>
#include <string>

#include "framework/rt/Dynamic.h"

namespace brisane {
class Font;
class G;
class Transition;
} // namespace brisane

namespace scripts::frontend {

// Scenes.
inline constexpr int TITLE_SCENE = 44;
inline constexpr int OPENING_SCENE = 85;
inline constexpr int LOAD_SCENE = 86;
inline constexpr int MINIGAME_MENU_SCENE = 64;

// Menu sounds, played on the first free channel.
inline constexpr int SOUND_SAVED = 495;
inline constexpr int SOUND_BACK = 854;
inline constexpr int SOUND_FORWARD = 855;
inline constexpr int SOUND_LEAVE_TITLE = 856;
inline constexpr int SOUND_START = 857;
inline constexpr int SOUND_CURSOR_DOWN = 858;
inline constexpr int SOUND_CURSOR_UP = 859;

// Game attributes of the player's settings.
inline constexpr const char* ConfigList = "Config List";
inline constexpr const char* FullScreen = "Full Screen";
inline constexpr const char* Autorun = "Autorun";
inline constexpr const char* Gamepad = "Gamepad";

// Plays sound `id` once on the first free channel.
void play(int id);
// Switches to a scene under the two transitions.
void switchTo(int sceneID, std::shared_ptr<brisane::Transition> leave, std::shared_ptr<brisane::Transition> enter);
// Whether the game has progress: "Game List" holds at least one flag.
bool hasProgress();

// The x at which `text` drawn in `font` is centred on `centre`.
double centredX(const std::shared_ptr<brisane::Font>& font, const std::string& text, double centre);
// Draws `text` in the context's current font, centred on x `centre`.
void drawCentred(brisane::G& g, const std::string& text, double centre, double y);

// The gamepad mapping's save name made from the "Gamepad" attribute: only
// letters, digits, "_" and "-" are kept, at most 32 of them, so that the
// name cannot lead out of the save folder; "Default" when none is left.
std::string gamepadConfigName(const fw::Dynamic& value);
// Maps the first pad's direction pad to the arrows, its A and B buttons to
// "action1" and "action2" and its start button to "enter", unless some
// mapping is already in place.
void mapDefaultPadLayout();

} // namespace scripts::frontend
