/*
 * Wraps the engine's scene switching and font calls for the story scenes, with lengths in game
 * pixels.
 */
#include "game/scenes/frontend/StoryScenes.h"

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Font.h"

namespace scripts::story {

using brisane::Script;

void fadeToScene(int sceneID, double outSeconds, double inSeconds)
{
    Script::switchScene(sceneID, Script::createFadeOut(outSeconds, BLACK), Script::createFadeIn(inSeconds, BLACK));
}

double textWidth(int fontID, const std::string& text)
{
    const auto font = Script::getFont(fontID);
    if (!font || !font->font) return 0;
    // The font measures in scaled pixels: 200 at a scale of 2 gives 100.
    return font->font->getTextWidth(text) / brisane::Engine::SCALE;
}

void drawIn(brisane::G& g, int fontID, const std::string& text, double x, double y)
{
    // Without the font, the text is still drawn in whichever font was current.
    if (const auto font = Script::getFont(fontID)) g.setFont(font);
    g.drawString(text, x, y);
}

} // namespace scripts::story
