/*
 * Runs the world map from the scene's start to the entry into a level. init asks for the save,
 * starts a pending cutscene, lays out the cleared pieces and places the figure; from then on
 * listeners do the work on updates, draws and key events. The panel gates the text:
 * updateInfoPanel opens it on a square, and the draw methods wait for its open frame.
 * _PlayingCutscene is shared with the reveal code, and while it is set the panel is blank and
 * action presses are ignored.
 */
#include "game/scenes/map/SceneEvents_24.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/map/MapPieces.h"
#include "game/scenes/map/MapSquares.h"

namespace scripts {

namespace {

constexpr int kLevelMusicChannel = 1, kSecondTrackChannel = 2, kMapChannel = 3;
constexpr const char* kPreviousScene = "Previous Scene";
constexpr const char* kHouse02Cut = "House 02 CUT";
constexpr const char* kHouse02Beat = "House 02 Beat";
constexpr double kHighFigureY = 80; // above it the figures take the upper layer and the panel drops
constexpr double kLoweredPanelY = 60;

// Whether every flag is in "Game List", tested in order.
bool allFound(const std::vector<const char*>& flags)
{
    // An empty list gives true, so squares without flags have to be kept out elsewhere: the cat
    // mark checks for an empty list, and completionOrder omits such squares.
    for (const char* f : flags)
        if (!progress::listHas(progress::GameList, f)) return false;
    return true;
}

// A text's width in the measuring font, in game pixels.
double nameWidth(const std::string& text)
{
    const auto font = brisane::Script::getFont(SceneEvents_24::MEASURE_FONT);
    // Without a font the width counts as 0, so a centred name would start at the middle of the
    // screen.
    if (!font || !font->font) return 0;
    return font->font->getTextWidth(text) / brisane::Engine::SCALE;
}

} // namespace

void SceneEvents_24::init()
{
    theEngine().unpause();
    stopSoundOnChannel(kLevelMusicChannel);
    if (const auto panel = getActor(PANEL)) panel->anchorToScreen();

    set(_CoinCarryOver, asNumber(getGameAttribute(progress::TotalCoin)));
    set(_CoinSpentRecord, asNumber(getGameAttribute(progress::CoinsSpent)));
    setGameAttribute(progress::PlayerX, 0);
    setGameAttribute(progress::PlayerY, 0);
    // The coins are copied above before the load is asked for, because its callback writes them
    // back over the save's amounts.
    progress::loadProgress([this](bool) { restoreLevelStateAfterLoad(); });

    // Comes before the layout. A reveal pushes its flag only in its last step, so on a first
    // showing the layout below does not yet move the pieces that the reveal is about to change.
    playPendingCutscene();
    layOutFromProgress();
    placeFigureByPreviousScene();

    addWhenUpdatedListener(nullptr, [this] { updateInfoPanel(); });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawAreaLabel(*g);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawSquareMarks(*g);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawAreaCompletionMark(*g);
    });
    addKeyStateListener("action1", [this](bool pressed) { enterAreaOnAction(pressed); });
    addWhenUpdatedListener(nullptr, [this] { placeByPlayerHeight(); });
}

// After the save is back: a fresh level visit, with the coins the player
// brought to the map rather than those of the save.
void SceneEvents_24::restoreLevelStateAfterLoad()
{
    setGameAttribute(progress::Coin, 0);
    setGameAttribute("Previous Temple Room Number", 99);
    setGameAttribute(progress::Checkpoint, false);
    // Arriving with 30 coins while the save says 20 leaves the total at 30.
    setGameAttribute(progress::TotalCoin, _CoinCarryOver);
    setGameAttribute(progress::CoinsSpent, _CoinSpentRecord);
    if (const fw::ArrayPtr marks = progress::list(progress::LevelSpecificList)) marks->clear();
    setVolumeForChannel(1.0, kLevelMusicChannel);
    setVolumeForChannel(1.0, kSecondTrackChannel);
}

void SceneEvents_24::playPendingCutscene()
{
    const fw::Dynamic pending = getGameAttribute(progress::Cutscene);
    // An unset attribute becomes an empty key, which matches no reveal and falls through to the
    // music.
    const std::string key = pending.isNull() ? std::string() : pending.toString();
    if (const map::Reveal* reveal = map::revealFor(key)) {
        // startReveal blanks "Cutscene" itself, and the music starts when the reveal ends, so
        // neither is done here.
        startReveal(*reveal);
        return;
    }
    if (key == kHouse02Cut) {
        setGameAttribute(progress::Cutscene, "Blank");
        // Only once: a save that already holds the flag is not grown by it.
        if (!progress::listHas(progress::GameList, kHouse02Beat)) progress::append(progress::GameList, kHouse02Beat);
        // The music waits for the save's callback and starts whatever the result.
        saveGame(progress::SaveFile, [](bool) { loopSoundOnChannel(getSound(MAP_MUSIC), kMapChannel); });
        return;
    }
    loopSoundOnChannel(getSound(MAP_MUSIC), kMapChannel);
}

void SceneEvents_24::layOutFromProgress()
{
    for (const map::LayoutRow& row : map::layoutRows())
        if (progress::listHas(progress::GameList, row.flag))
            for (const map::Move& m : row.moves) map::apply(m);
}

void SceneEvents_24::placeFigureByPreviousScene()
{
    const fw::Dynamic previous = getGameAttribute(kPreviousScene);
    // With no name stored, the figure stays where the scene has it; a name without a row has the
    // same effect.
    if (!previous.isString()) return;
    const auto figure = getActor(FIGURE);
    if (!figure) return;
    for (const map::ReturnPosition& p : map::returnPositions()) {
        if (previous.asString() != p.previousScene) continue;
        figure->setX(p.x);
        figure->setY(p.y);
    }
}

bool SceneEvents_24::figureIn(int region)
{
    return isInRegion(getActor(FIGURE), fw::Conv<std::shared_ptr<brisane::Region>>::to(getRegion(region)));
}

void SceneEvents_24::updateInfoPanel()
{
    const auto panel = getActor(PANEL);
    if (!panel) return;
    if (_PlayingCutscene || theEngine().isPaused()) {
        panel->setAnimation("Blank");
        return;
    }
    bool onSquare = false;
    // Ends at the first square that holds the figure.
    for (int r = map::FIRST_SQUARE; r <= map::LAST_SQUARE && !onSquare; ++r) onSquare = figureIn(r);
    panel->setAnimation(onSquare ? "Open" : "Close");
}

bool SceneEvents_24::namesShow(brisane::G& g)
{
    // The font is set even when the answer is no. The draw methods set none themselves, so they
    // have to call this before drawing.
    if (const auto font = getFont(NAME_FONT)) g.setFont(font);
    const auto panel = getActor(PANEL), figure = getActor(FIGURE);
    // A reveal switches the figure's movement off, which also keeps the names hidden until it
    // ends.
    return panel && panel->getCurrentFrame() == PANEL_OPEN_FRAME && figure &&
           figure->isBehaviorEnabled(behavior_name::EightWayMovement) && !theEngine().isPaused();
}

void SceneEvents_24::drawAreaLabel(brisane::G& g)
{
    if (!namesShow(g)) return;
    // On a screen 320 wide, a name 100 wide starts at (320 - 100) * 0.5 = 110.
    for (const map::SquareArea& area : map::squareAreas())
        if (figureIn(area.region)) g.drawString(area.name, (getScreenWidth() - nameWidth(area.name)) * 0.5, area.y);
}

void SceneEvents_24::drawSquareMarks(brisane::G& g)
{
    if (!namesShow(g)) return;
    using BoneAt = map::SquareMarks::BoneAt;
    for (const map::SquareMarks& row : map::squareMarks()) {
        if (!figureIn(row.region)) continue;
        // On a screen 320 wide, middle is 160: "C" and a first-line "B" go to x 230, y 17, "T" to
        // x 230 and usually y 24, and a second-line "B" to x 220, y 24, just left of the "T".
        const double middle = getScreenWidth() * 0.5, x0 = middle + 70;
        if (!row.cats.empty() && allFound(row.cats)) g.drawString("C", x0, 17);
        if (row.tape && progress::listHas(progress::GameList, row.tape)) g.drawString("T", x0, row.tapeY);
        if (row.bone && progress::listHas(progress::GameList, row.bone)) {
            if (row.boneAt == BoneAt::FirstLine)
                g.drawString("B", x0, 17);
            else
                g.drawString("B", middle + 60, 24);
        }
    }
}

void SceneEvents_24::drawAreaCompletionMark(brisane::G& g)
{
    if (!namesShow(g)) return;
    for (int region : map::completionOrder()) {
        const map::SquareArea* area = map::areaOf(region);
        if (!area || !figureIn(region) || !allFound(area->completion)) continue;
        // Starts at the right end of the centred name: for a name 100 wide on a screen 320 wide,
        // 160 + 50 = 210. The leading space keeps the mark off the last letter.
        g.drawString(" !", getScreenWidth() * 0.5 + nameWidth(area->name) * 0.5, area->y);
    }
}

void SceneEvents_24::enterAreaOnAction(bool pressed)
{
    // Key releases arrive here too and are dropped.
    if (!pressed || isTransitioning() || theEngine().isPaused() || _PlayingCutscene) return;
    for (const map::SquareEntry& entry : map::squareEntries()) {
        if (!figureIn(entry.region)) continue;
        // This and the flag are written before the save is asked for, so that the saved game can
        // hold them.
        setGameAttribute(kPreviousScene, entry.previousScene);
        if (entry.flag && !progress::listHas(progress::GameList, entry.flag))
            progress::append(progress::GameList, entry.flag);
        if (const auto figure = getActor(FIGURE)) figure->setAnimation("Enter Level");
        // Uses the channel of the map music rather than a free one.
        playSoundOnChannel(getSound(ENTRY_SOUND), kMapChannel);
        for (int atlas : entry.atlases) loadAtlas(atlas);
        // The switch follows the save whatever its result.
        saveGame(progress::SaveFile, [scene = entry.scene, leave = entry.leaveSeconds, enter = entry.enterSeconds](bool) {
            switchScene(scene, createCircleOut(leave, 0), createCircleIn(enter, 0));
        });
    }
}

void SceneEvents_24::placeByPlayerHeight()
{
    const auto figure = getActor(FIGURE);
    if (!figure) return;
    // The limit itself does not count as high: y 79 does, y 80 does not. Coming back from "Boss
    // 04" puts the figure at y 15, so the panel is lowered from the first update.
    const bool high = figure->getY() < kHighFigureY;
    const std::string layer = high ? "12" : "5";
    figure->moveToLayer(0, layer);
    if (const auto all = getActorsOfType(getActorType(FIGURE_TYPE))) {
        const auto figures = *all; // a copy: the engine's list may change under us
        for (const auto& a : figures)
            if (a && !a->dead && !a->recycled) a->moveToLayer(0, layer);
    }
    // Written on every update, so no earlier state has to be remembered when the figure crosses
    // the limit.
    if (const auto panel = getActor(PANEL)) panel->setY(high ? kLoweredPanelY : 0);
}

const fw::ClassInfo& SceneEvents_24::staticClassInfo()
{
    // Built on the first call and kept for later ones. The quoted names are what the attributes
    // are declared under, and they differ from the member names.
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_24")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Coin Carry Over", BR_MEMBER(_CoinCarryOver))
                                          .attribute("Playing Cutscene", BR_MEMBER(_PlayingCutscene))
                                          .attribute("Coin Spent Record", BR_MEMBER(_CoinSpentRecord))
                                          .build();
    return info;
}

} // namespace scripts
