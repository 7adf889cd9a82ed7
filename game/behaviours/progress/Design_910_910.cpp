/*
 * Extends the pause menu with a row of usable items and a selector to steer along it. Opening
 * creates title, cursor and, when something is carried, the row; closing recycles them, and the
 * selector's distance from _CURSORSTARTX tells which slot is meant. useItemAt turns that distance
 * into an Effect from kSlots, takes the item from the list, creates the effect's actors and closes
 * the menu. Flags left in the level's list let init bring a used lantern back.
 */
#include "game/behaviours/progress/Design_910_910.h"

#include <array>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

using brisane::Actor;

namespace {
constexpr int kTitleType = 791, kBarType = 1690, kSelectorType = 1692, kCompanionType = 2340;
constexpr int kLanternType = 1662, kCursedLanternType = 2393;
constexpr double kPictureY = 90, kSelectorHome = 180, kSlotStep = 80;
constexpr double kLanternDelayMs = 500;

// What using one item does: dx and dy are added to the player's position, so the Coin entry puts
// actor type 1132 at (140, 50) for a player at (100, 50).
struct Effect {
    const char* item;
    int type;
    double dx, dy;
    double impulse; // strength toward 300 degrees; 0: none
    const char* usedFlag; // appended to "Level Specific List"; null: none
};

struct Slot {
    double offset; // from the selector's home
    // A pointer to member, so one table serves each menu object; openItemRow applies it with
    // this->*.
    std::shared_ptr<Actor> PauseMenu::*picture;
    Effect plain, cursed;
};

// The slots from left to right, each with its plain and its cursed item.
const std::array<Slot, 4> kSlots{{
    {-160, &PauseMenu::_BigCoin, {"Big Coin", 214, 40, 0, 10, nullptr}, {"Cursed Big Coin", 2399, 40, 0, 25, nullptr}},
    {-80, &PauseMenu::_Coin, {"Coin", 1132, 40, 0, 10, nullptr}, {"Cursed Coin", 2397, 40, 0, 25, nullptr}},
    {80, &PauseMenu::_Lantern, {"Lantern", kLanternType, 0, -40, 0, "Lantern Used"},
     {"Cursed Lantern", kCursedLanternType, 0, -40, 0, "Cursed Lantern Used"}},
    {160, &PauseMenu::_Pepper, {"Pepper", 1660, 40, -40, 10, nullptr}, {"Cursed Pepper", 1660, 0, -40, 0, nullptr}},
}};

// The order in which the pictures are created; a cursed item's picture
// takes the slot (and field) of its plain one.
constexpr const char* kPictureOrder[] = {"Coin",        "Big Coin",        "Lantern",        "Pepper",
                                         "Cursed Coin", "Cursed Big Coin", "Cursed Lantern", "Cursed Pepper"};

// Removes the first entry equal to `item` from "Item List".
void removeFirst(const char* item)
{
    auto items = progress::list(progress::ItemList);
    for (auto it = items->begin(); it != items->end(); ++it)
        if (brisane::Script::sameAs(*it, item)) {
            // Only one copy goes, so two Coins leave one. The loop has to end here because erase
            // makes the iterator invalid.
            items->erase(it);
            return;
        }
}

// Returns the created actor by asking for the last one made, so nothing may be created between the
// two calls.
std::shared_ptr<Actor> createCompanion(const std::shared_ptr<Actor>& at)
{
    brisane::Script::createRecycledActor(brisane::Script::getActorType(kCompanionType), at->getX(), at->getY(),
                                         brisane::Script::FRONT);
    return brisane::Script::getLastCreatedActor();
}
} // namespace

bool Design_910_910::hasItems() const
{
    auto items = progress::list(progress::ItemList);
    return items && !items->empty();
}

void Design_910_910::restoreLantern(int typeID)
{
    if (!_Player) return;
    createRecycledActor(getActorType(typeID), _Player->getX(), _Player->getY(), FRONT);
    createCompanion(getLastCreatedActor());
}

void Design_910_910::openItemRow()
{
    createRecycledActor(getActorType(kBarType), 0, 80, FRONT);
    set(_IconSlots, getLastCreatedActor());
    _IconSlots->anchorToScreen();
    for (const char* item : kPictureOrder) {
        // The list is asked for presence, not for a count, so several Coins share one picture.
        if (!progress::listHas(progress::ItemList, item)) continue;
        for (const Slot& slot : kSlots) {
            // std::string makes this a comparison of text; two const char* would be compared by
            // address.
            if (std::string(slot.plain.item) != item && std::string(slot.cursed.item) != item) continue;
            auto& picture = this->*slot.picture;
            createRecycledActor(getActorType(PICTURE_TYPE), kSelectorHome + slot.offset, kPictureY, FRONT);
            set(picture, getLastCreatedActor());
            picture->setAnimation(item);
            picture->anchorToScreen();
        }
    }
    createRecycledActor(getActorType(kSelectorType), kSelectorHome, kPictureY, FRONT);
    set(_ItemIcon, getLastCreatedActor());
    _ItemIcon->anchorToScreen();
    set(_CURSORSTARTX, _ItemIcon->getX());
}

void Design_910_910::useItemAt(double x)
{
    if (!_Player) return; // the effects are placed by the player
    for (const Slot& slot : kSlots) {
        // The selector starts at 180 and moves by 80, so it can stand at 20, 100, 180, 260 or 340,
        // which fits the offsets exactly. At 180 no slot matches and the call does nothing.
        if (x != _CURSORSTARTX + slot.offset) continue;
        // The plain item is used up before the cursed one of the same slot.
        const Effect* use = progress::listHas(progress::ItemList, slot.plain.item)    ? &slot.plain
                            : progress::listHas(progress::ItemList, slot.cursed.item) ? &slot.cursed
                                                                                      : nullptr;
        if (!use) {
            playSound(getSound(SOUND_CHOSEN));
            return;
        }
        removeFirst(use->item);
        // init looks for this flag at the next start and restores the lantern.
        if (use->usedFlag) progress::append(progress::LevelSpecificList, use->usedFlag);
        createRecycledActorOnLayer(getActorType(use->type), _Player->getX() + use->dx, _Player->getY() + use->dy, 0,
                                   std::to_string(_Player->getLayerID()));
        const auto companion = createCompanion(getLastCreatedActor());
        closeMenu();
        theEngine().unpause();
        if (use->impulse > 0) companion->applyImpulseInDirection(300, use->impulse);
        playSound(getSound(SOUND_CLOSED));
        return;
    }
}

void Design_910_910::init()
{
    startClosed(true);
    // Both flags are tested on their own, so a plain and a cursed lantern can both return.
    if (progress::listHas(progress::LevelSpecificList, "Lantern Used"))
        runLater(kLanternDelayMs, [this] { restoreLantern(kLanternType); });
    if (progress::listHas(progress::LevelSpecificList, "Cursed Lantern Used"))
        runLater(kLanternDelayMs, [this] { restoreLantern(kCursedLanternType); });
    registerToggle();
    onOpened([this] {
        createTitle(kTitleType, true);
        createCursor(140);
        if (hasItems()) openItemRow();
        pauseSoundOnChannel(1);
        pauseSoundOnChannel(2);
    });
    onMenuKey("down", [this] {
        if (cursorOpaque()) cursorDown(3);
    });
    onMenuKey("up", [this] {
        if (cursorOpaque()) cursorUp();
    });
    onMenuKey("action1", [this] { chooseResumeRetryQuit(); });
    onMenuKey("action1", [this] {
        if (hasItems()) useItemAt(_ItemIcon->getX());
    });
    onClosed([this] {
        recycleActor(_PauseTitle);
        recycleActor(_Cursor);
        // Recycling by type also reaches a plain picture whose field has since been taken over by
        // the cursed one.
        for (int type : {kBarType, PICTURE_TYPE, kSelectorType}) recycleLiveActorsOfType(type);
        resumeSoundOnChannel(1);
        resumeSoundOnChannel(2);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (_GameisPaused) drawTotals(*g, 170);
    });
    onMenuKey("left", [this] {
        // The limit is checked before the step: 100 is above 80, so the selector may still go to
        // 20, and there it stops.
        if (!hasItems() || _ItemIcon->getX() <= _CURSORSTARTX - 100) return;
        _ItemIcon->setX(_ItemIcon->getX() - kSlotStep);
        playSound(getSound(SOUND_DOWN));
    });
    onMenuKey("right", [this] {
        if (!hasItems() || _ItemIcon->getX() >= _CURSORSTARTX + 100) return;
        _ItemIcon->setX(_ItemIcon->getX() + kSlotStep);
        playSound(getSound(SOUND_UP));
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (!_GameisPaused || !hasItems() || !_ItemIcon || !_Cursor) return;
        // Just one of the two is visible: at home the menu cursor, on a slot the selector. The
        // "up" and "down" handlers test the cursor through cursorOpaque().
        const bool onSlot = _ItemIcon->getX() != _CURSORSTARTX;
        _ItemIcon->alpha = onSlot ? 1 : 0;
        _Cursor->alpha = onSlot ? 0 : 1;
    });
}

const fw::ClassInfo& Design_910_910::staticClassInfo()
{
    // The lambda lets declareMenu add the menu's attributes to the builder before build() ends it.
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_910_910");
        declareMenu(b);
        b.attribute("Player", BR_MEMBER(_Player));
        return b.build();
    }();
    return info;
}

} // namespace scripts
