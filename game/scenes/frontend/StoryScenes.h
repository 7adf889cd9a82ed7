#pragma once
// What the story scenes (the opening, the prologue and its replay, the
// ending, the credits and the secret credits) share: the scenes they lead
// to, their music, the black fades between them and text measured and
// drawn in a bitmap font.

#include <string>

namespace brisane {
class G;
}

namespace scripts::story {

inline constexpr int TITLE_SCENE = 44;
inline constexpr int PROLOGUE_SCENE = 79;
inline constexpr int FESTIVAL_SCENE = 84;
inline constexpr int SECRET_CREDITS_SCENE = 100;
inline constexpr int RESULT_SCENE = 112;

inline constexpr int OPENING_MUSIC = 862; // also the rooms' music
inline constexpr int BLACK = 0;

// Switches to the scene under a black fade out and fade in (seconds).
void fadeToScene(int sceneID, double outSeconds, double inSeconds);
// The text's width in the font, in game pixels; 0 without the font.
double textWidth(int fontID, const std::string& text);
// Makes the font current (when it exists) and draws the text at (x, y).
void drawIn(brisane::G& g, int fontID, const std::string& text, double x, double y);

} // namespace scripts::story
