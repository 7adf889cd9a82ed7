/*
 * Gives the temple scripts their common player test, text drawing, flag list access and scene
 * changes. Listeners first filter with isPlayer, then pause, record or save, and call one of the
 * switches last. The flag helpers all work on the one list under progress::GameList, which is how
 * a win in one room becomes known to other scenes.
 */
#include "game/scenes/temple/TempleExits.h"

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Group.h"
#include "engine/models/ActorType.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"

namespace scripts::temple {

using brisane::Script;

namespace {
constexpr int kBlack = 0;
constexpr int kPlayerGroup = 0;
} // namespace

bool isPlayer(const std::shared_ptr<brisane::Actor>& actor)
{
    // Region listeners pass their actor straight in, so null is answered here before its type and
    // group are read.
    if (!actor) return false;
    return Script::sameAsAny(fw::Dynamic(Script::getActorGroup(kPlayerGroup)), fw::Dynamic(actor->getType()),
                             fw::Dynamic(actor->getGroup()));
}

double textWidth(int font, const std::string& text)
{
    const auto resource = Script::getFont(font);
    if (!resource || !resource->font) return 0;
    // The font measures in scaled pixels; dividing by SCALE brings the width back to the units
    // that x and y use.
    return resource->font->getTextWidth(text) / brisane::Engine::SCALE;
}

void drawIn(brisane::G& g, int font, const std::string& text, double x, double y)
{
    g.setFont(Script::getFont(font));
    g.drawString(text, x, y);
}

void drawCentred(brisane::G& g, int font, const std::string& text, double x, double y)
{
    // A text 60 wide centred on 200 starts at 170. With a missing font the width is 0, so the
    // start is x itself.
    drawIn(g, font, text, x - textWidth(font, text) / 2, y);
}

bool hasFlag(const std::string& flag) { return progress::listHas(progress::GameList, flag); }

void recordFlag(const std::string& flag)
{
    // Keeps each flag single in the list when a room is beaten again.
    if (!hasFlag(flag)) progress::append(progress::GameList, flag);
}

void switchToHallwayScene()
{
    Script::switchScene(HALLWAY_SCENE, Script::createCircleOut(1.0, kBlack), Script::createCircleIn(1.0, kBlack));
}

void switchToHallwaySceneSlowly()
{
    Script::switchScene(HALLWAY_SCENE, Script::createCircleOut(2.0, kBlack), Script::createCircleIn(2.0, kBlack));
}

void fadeAndSwitchToMapScene()
{
    Script::fadeOutForAllSounds(2.0);
    switchToMapScene();
}

void saveAndLeaveToMap(const std::shared_ptr<brisane::Actor>& actor)
{
    if (!isPlayer(actor)) return;
    Script::theEngine().pause();
    // The map switch waits for the save's callback, which ignores the reported value.
    Script::saveGame(progress::SaveFile, [](bool) { fadeAndSwitchToMapScene(); });
}

} // namespace scripts::temple
