/*
 * Builds the pause menu from handlers registered on the shared PauseMenu base. The Enter listener
 * switches the engine's pause state and _GameisPaused together; the opened and closed handlers
 * create and remove what the menu shows, and the key handlers move the cursor and act on its row.
 * The two drawing listeners run in each frame but draw only while _GameisPaused is true. What
 * onOpened creates or pauses has to be undone on closing.
 */
#include "game/behaviours/progress/Design_461_461.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/QuestPictures.h"

namespace scripts {

namespace {
constexpr int kTitleType = 803, kLabelFont = 2348, kTitleScene = 44;

struct ItemPlace {
    const char* item;
    double x, y;
};
// A cursed item has the same place as its plain form: "Coin" and "Cursed Coin" both stand at (50,
// 70), so if both were held their pictures would overlap.
constexpr ItemPlace kItems[] = {
    {"Coin", 50, 70},           {"Big Coin", 90, 70},           {"Lantern", 50, 110},
    {"Pepper", 90, 110},        {"Cursed Coin", 50, 70},        {"Cursed Big Coin", 90, 70},
    {"Cursed Lantern", 50, 110}, {"Cursed Pepper", 90, 110},
};
// Read with the index of QUEST_ITEMS, so it needs at least as many places as that table has
// entries; a fifth quest item needs a fifth place.
constexpr double kQuestPlaces[][2] = {{270, 70}, {310, 70}, {270, 110}, {310, 110}};

bool holdsItems()
{
    // A list that does not exist counts as empty.
    auto items = progress::list(progress::ItemList);
    return items && !items->empty();
}

bool holdsQuestItems()
{
    for (const QuestItem& q : QUEST_ITEMS)
        if (progress::listHas(progress::GameList, q.flag)) return true;
    return false;
}

// Draws the label centred on x.
void drawCentred(brisane::G& g, const std::shared_ptr<brisane::Font>& font, const std::string& text, double x,
                 double y)
{
    // The measured width is divided by the engine's scale to match the coordinates used here. A
    // width of 120 at scale 2 gives 60, so a label centred on 90 starts at 60. Without a font the
    // width is 0 and the text starts at x itself.
    const double width = font && font->font ? font->font->getTextWidth(text) / brisane::Engine::SCALE : 0;
    g.drawString(text, x - width / 2, y);
}
} // namespace

void Design_461_461::init()
{
    startClosed(false);
    addWhenUpdatedListener(nullptr, [this] {
        // Enter is ignored during a scene transition, so the menu cannot open or close while the
        // scene is changing.
        if (!isKeyPressed("enter") || isTransitioning()) return;
        // The engine's own state decides the direction, not _GameisPaused.
        if (theEngine().isPaused()) {
            theEngine().unpause();
            set(_GameisPaused, false);
            playSound(getSound(SOUND_CLOSED));
            recycleLiveActorsOfType(kTitleType);
        } else {
            theEngine().pause();
            set(_GameisPaused, true);
            playSound(getSound(SOUND_OPENED));
        }
    });
    onOpened([this] {
        theEngine().moveCamera(0, 0);
        createTitle(kTitleType, false);
        createCursor(140);
        pauseSoundOnChannel(3);
        if (holdsItems())
            for (const ItemPlace& p : kItems)
                if (progress::listHas(progress::ItemList, p.item)) createPicture(p.x, p.y, p.item);
        for (size_t i = 0; i < std::size(QUEST_ITEMS); ++i) {
            const QuestItem& q = QUEST_ITEMS[i];
            // A missing quest item leaves a gap, since the others keep the places of their own
            // index.
            if (!progress::listHas(progress::GameList, q.flag)) continue;
            const auto picture = createPicture(kQuestPlaces[i][0], kQuestPlaces[i][1], q.animation);
            greyIfDone(q, picture);
        }
    });
    onMenuKey("down", [this] { cursorDown(3); });
    onMenuKey("up", [this] { cursorUp(); });
    onMenuKey("action1", [this] {
        // The rows are resume, title scene and full screen, from 1 to 3, which is why cursorDown
        // is given 3.
        if (cursorOnRow(1)) {
            resumeRow();
            recycleLiveActorsOfType(kTitleType);
        }
        if (cursorOnRow(2)) {
            closeMenu();
            stopAllSounds();
            playSound(getSound(SOUND_CHOSEN));
            // The scene is switched in the callback, after the reload has reported, and its result
            // is not looked at.
            progress::loadProgress([](bool) { switchScene(kTitleScene, createFadeOut(2), createFadeIn(1)); });
        }
        if (cursorOnRow(3)) {
            toggleFullScreen();
            playSound(getSound(SOUND_OPENED));
        }
    });
    onClosed([this] {
        recycleActor(_Cursor);
        // Removes item and quest pictures alike, as both are found by their type.
        recycleLiveActorsOfType(PICTURE_TYPE);
        resumeSoundOnChannel(3);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (_GameisPaused) drawTotals(*g, 160);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (!_GameisPaused) return;
        const auto font = getFont(kLabelFont);
        g->setFont(font);
        if (holdsItems()) drawCentred(*g, font, "inventory", 90, 60);
        if (holdsQuestItems()) drawCentred(*g, font, "quest items", 310, 60);
    });
}

const fw::ClassInfo& Design_461_461::staticClassInfo()
{
    // declareMenu adds its attributes to a builder passed by reference, so the lambda holds the
    // builder and the static is still initialised once.
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_461_461");
        declareMenu(b, false);
        return b.build();
    }();
    return info;
}

} // namespace scripts
