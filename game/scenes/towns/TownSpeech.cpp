/*
 * Decides whether a speaker is close enough and draws speech text at a place worked out from its
 * width. The say functions turn their anchor into a left x and hand it to draw, which sets the
 * font. Nothing is remembered between calls, so a line lasts only while its caller keeps drawing
 * it.
 */
#include "game/scenes/towns/TownSpeech.h"

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"

namespace scripts::town {

using brisane::Actor;
using brisane::Script;

namespace {
constexpr double kAboveReach = 40;

// Every line is drawn as the empty text followed by the value.
void draw(brisane::G& g, const std::string& text, double x, double y)
{
    g.setFont(Script::getFont(SPEECH_FONT));
    g.drawString("" + text, x, y);
}
} // namespace

bool speakerNear(Actor& heroine, Actor& speaker, double left, double right, bool heightTest)
{
    const double hx = heroine.getXCenter(), sx = speaker.getXCenter();
    if (!(hx > sx - left && hx < sx + right)) return false;
    // With the speaker's centre at y 200, a heroine at 165 passes and one at 160 does not.
    return !heightTest || heroine.getYCenter() > speaker.getYCenter() - kAboveReach;
}

double speechWidth(const std::string& text)
{
    const auto font = Script::getFont(SPEECH_FONT);
    // Without a font the width counts as 0, so centred and right-aligned texts start at x itself.
    if (!font || !font->font) return 0;
    return font->font->getTextWidth(text) / brisane::Engine::SCALE;
}

void sayOver(brisane::G& g, Actor& speaker, const std::string& text, double dy)
{
    // A speaker at screen x 100, 40 wide, with a text 60 wide gives 100 + 20 - 30 = 90.
    draw(g, text, speaker.getScreenX() + speaker.getWidth() * 0.5 - speechWidth(text) * 0.5,
         speaker.getScreenY() + dy);
}

void sayEndingAt(brisane::G& g, const std::string& text, double x, double y) { draw(g, text, x - speechWidth(text), y); }

void sayCentredOn(brisane::G& g, const std::string& text, double x, double y)
{
    draw(g, text, x - speechWidth(text) * 0.5, y);
}

void sayAt(brisane::G& g, const std::string& text, double x, double y) { draw(g, text, x, y); }

} // namespace scripts::town
