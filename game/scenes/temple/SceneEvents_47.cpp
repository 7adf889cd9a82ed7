/*
 * Runs the hub of the challenge rooms from one table of doors. Starting the scene stashes the
 * values held in memory, reloads the save and puts those values back in the load's callback, then
 * places the player by the last door used. After that, listeners ask doorAtPlayer() which door is
 * in use and light its sign and draw its title and price from the same row. Drawing and signs
 * check for a paused engine, which the exit sets before it switches.
 */
#include "game/scenes/temple/SceneEvents_47.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kExit = 0, kBlack = 0;
constexpr int kGardenRegion = 13, kGardenBlock = 1000;
constexpr double kGardenX = 260, kGardenY = 180;
// Far below the view: markers are hidden by moving them here, not by recycling them.
constexpr double kHiddenY = 5000;
constexpr double kTitleY = 50, kLabelOffset = 80;
constexpr int kLeftBound = 868, kRightBound = 869, kLayered = 997, kFriend = 998;
constexpr double kFriendLeft = 80, kFriendRight = 40, kFriendLineEnd = 60, kFriendLineY = 100;
constexpr const char* kGardenUnlocked = "Garden Unlocked";
constexpr const char* kLastBeaten = "Temple 10 BEAT";
constexpr const char* kAllFound = "(you_found_all_my_friends!<)";
constexpr const char* kNeverCame = "(my_friends_went_in_and_never_came<back!)";
} // namespace

// Each row ties one door's IDs and texts together. Row 1: standing in region 3 lights sign 964,
// draws the title by actor 893 and the price at y 70, and "Temple 01 BEAT" hides marker 974. Door
// 10 has a beaten flag but no marker. The garden has null flags and price and marker 0, so code
// reading those fields must test them first. Changing the number of rows means changing the size
// 11 here and in the header.
const SceneEvents_47::Door SceneEvents_47::DOORS[11] = {
    {1, 874, 3, 964, 893, "temple_challenge_01", "Temple Room One", "(#_05>)", 70, "Temple 01 BEAT", 974},
    {2, 875, 4, 965, 894, "temple_challenge_02", "Temple Room Two", "(#_10>)", 70, "Temple 02 BEAT", 975},
    {3, 876, 5, 966, 895, "temple_challenge_03", "Temple Room Three", "(#_15>)", 95, "Temple 03 BEAT", 976},
    {4, 877, 6, 967, 896, "temple_challenge_04", "Temple Room Four", "(#_20>)", 95, "Temple 04 BEAT", 977},
    {5, 948, 7, 968, 897, "temple_challenge_05", "Temple Room Five", "(#_25>)", 95, "Temple 05 BEAT", 978},
    {6, 949, 8, 969, 898, "temple_challenge_06", "Temple Room Six", "(#_30>)", 95, "Temple 06 BEAT", 979},
    {7, 950, 9, 970, 899, "temple_challenge_07", "Temple Room Seven", "(#_35>)", 95, "Temple 07 BEAT", 980},
    {8, 951, 10, 971, 900, "temple_challenge_08", "Temple Room Eight", "(#_40>)", 95, "Temple 08 BEAT", 981},
    {9, 953, 11, 972, 901, "temple_challenge_09", "Temple Room Nine", "(#_45>)", 95, "Temple 09 BEAT", 982},
    {10, 952, 12, 973, 902, "temple_challenge_10", "Temple Room Ten", "(#_50>)", 95, "Temple 10 BEAT", 0},
    {20, 987, 13, 999, 988, "temple_garden", nullptr, nullptr, 0, nullptr, 0},
};

void SceneEvents_47::init()
{
    // The exits pause the engine before switching, so the hallway must unpause it on entry.
    theEngine().unpause();
    set(_CoinCarryOver, asNumber(getGameAttribute(progress::TotalCoin)));
    set(_CoinSpentRecord, asNumber(getGameAttribute(progress::CoinsSpent)));
    // These three values must be read before loadProgress, which replaces them with the saved
    // ones.
    previousRoom_ = getGameAttribute(progress::PreviousTempleRoomNumber);
    progress::loadProgress([this](bool) { finishHallwayLoad(); });
    placePlayerAtPreviousDoor();
    // Testing the marker first also keeps the garden's null flag from reaching hasFlag, since its
    // marker is 0.
    for (const Door& d : DOORS)
        if (d.beatenMarker && temple::hasFlag(d.beatenFlag))
            if (const auto marker = getActor(d.beatenMarker)) marker->setY(kHiddenY);

    addActorEntersRegionListener(getRegion(kExit), [](std::shared_ptr<brisane::Actor> a) {
        // Other actors can enter the region too; only the player may end the scene.
        if (!temple::isPlayer(a)) return;
        theEngine().pause();
        switchScene(temple::ENTRANCE_SCENE, createCircleOut(1.0, kBlack), createCircleIn(1.0, kBlack));
        fadeOutForAllSounds(1.0);
    });
    addWhenDrawingListener(nullptr, [this] { showDoorSigns(); });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawDoorTitlesAndCosts(*g);
    });
    addWhenUpdatedListener(nullptr, [this] { switchLayerBetweenMarkers(); });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawFriendsMessage(*g);
    });
}

// The save brings back every progress but what the player carries in
// memory: the coin totals and the door just used (the entrance's 0 too).
void SceneEvents_47::finishHallwayLoad()
{
    // Coin starts again from 0 here, while the running totals continue from the values stashed in
    // init().
    setGameAttribute(progress::Coin, 0);
    setGameAttribute(progress::TotalCoin, _CoinCarryOver);
    setGameAttribute(progress::CoinsSpent, _CoinSpentRecord);
    setGameAttribute(progress::PreviousTempleRoomNumber, previousRoom_);
    // The garden door works only once its region lies at the door: unlocking moves region 13 to
    // (260, 180) and removes the actor blocking the way.
    if (temple::hasFlag(kGardenUnlocked)) {
        if (const auto region = getRegion(kGardenRegion)) region->setLocation(kGardenX, kGardenY);
        if (const auto block = getActor(kGardenBlock)) recycleActor(block);
    }
    loopSoundOnChannel(getSound(MUSIC), temple::MUSIC_CHANNEL);
}

// Matches the stored number against the table: 3 finds the third row and moves the player and the
// companion to the x of actor 876, leaving their y alone. If that door's actor is missing, nobody
// moves and the number is kept. A value that is no number, or matches no row, such as the
// entrance's 0, is reset to 0 and the player stays where the scene put them.
void SceneEvents_47::placePlayerAtPreviousDoor()
{
    const fw::Dynamic v = getGameAttribute(progress::PreviousTempleRoomNumber);
    for (const Door& d : DOORS) {
        if (!v.isNumber() || v.toFloat() != d.number) continue;
        const auto door = getActor(d.actor);
        if (!door) return;
        const double x = door->getX();
        for (int id : {PLAYER, COMPANION})
            if (const auto a = getActor(id)) a->setX(x);
        return;
    }
    setGameAttribute(progress::PreviousTempleRoomNumber, 0);
}

// Signs, titles and prices all rely on this one answer, so they agree on the door. Where regions
// overlap, the earlier row wins. Null means the player is at no door.
const SceneEvents_47::Door* SceneEvents_47::doorAtPlayer()
{
    const auto player = getActor(PLAYER);
    for (const Door& d : DOORS)
        if (isInRegion(player, fw::Conv<std::shared_ptr<brisane::Region>>::to(getRegion(d.region)))) return &d;
    return nullptr;
}

void SceneEvents_47::setSigns(const std::string& animation)
{
    const auto all = getActorsOfType(getActorType(SIGN_TYPE));
    if (!all) return;
    const auto signs = *all; // a copy: the engine's list may change under us
    for (const auto& s : signs)
        if (s && !s->dead && !s->recycled) s->setAnimation(animation);
}

// A lit sign stays lit while the player stays at its door; elsewhere every
// sign is unlit, and blank while the game is paused.
void SceneEvents_47::showDoorSigns()
{
    // The pause is tested first so that it blanks the signs even while the player stands at a
    // door.
    if (theEngine().isPaused()) {
        setSigns("Blank");
        return;
    }
    if (const Door* d = doorAtPlayer()) {
        // Only this door's sign is touched; the others keep the animation they had.
        if (const auto sign = getActor(d->sign)) sign->setAnimation("Level");
        return;
    }
    setSigns("Close");
}

void SceneEvents_47::drawDoorTitlesAndCosts(brisane::G& g)
{
    if (theEngine().isPaused()) return;
    const Door* d = doorAtPlayer();
    if (!d) return;
    const auto anchor = getActor(d->titleAnchor);
    if (!anchor) return;
    const double centre = anchor->getScreenX() + kLabelOffset;
    const std::string title = d->title;
    // The title is centred by its width with parentheses but drawn without them. With the anchor
    // at screen x 100 the centre is 180; a measured width of 120 starts the text at 120.
    temple::drawIn(g, TITLE_FONT, title, centre - temple::textWidth(TITLE_FONT, "(" + title + ")") / 2, kTitleY);
    // The garden leaves here through its null flag, before its null price could be used. For the
    // rooms, the price disappears once the opened flag is set.
    if (!d->openedFlag || temple::hasFlag(d->openedFlag)) return;
    temple::drawCentred(g, temple::SPEECH_FONT, d->price, centre, d->priceY);
}

void SceneEvents_47::switchLayerBetweenMarkers()
{
    const auto player = getActor(PLAYER), left = getActor(kLeftBound), right = getActor(kRightBound),
               layered = getActor(kLayered);
    if (!player || !left || !right || !layered) return;
    const double p = player->getXCenter();
    // Strictly between the two bounds the actor goes to layer "0", elsewhere to "2". With bounds
    // at 100 and 200, a player at 150 gives "0" and one at exactly 200 gives "2".
    layered->moveToLayer(0, left->getXCenter() < p && right->getXCenter() > p ? "0" : "2");
}

void SceneEvents_47::drawFriendsMessage(brisane::G& g)
{
    const auto player = getActor(PLAYER), friendActor = getActor(kFriend);
    if (theEngine().isPaused() || !player || !friendActor) return;
    const double px = player->getXCenter(), cx = friendActor->getXCenter();
    // The range is lopsided: with the character's centre at 500, the line shows for player centres
    // above 420 and below 540.
    if (!(px > cx - kFriendLeft && cx + kFriendRight > px)) return;
    // Decided by the tenth room's flag alone; the other rooms' flags are not consulted.
    const bool allFound = temple::hasFlag(kLastBeaten);
    if (allFound) friendActor->setAnimation("Happy");
    const char* line = allFound ? kAllFound : kNeverCame;
    // The line ends 60 pixels right of the character.
    const double end = friendActor->getScreenX() + kFriendLineEnd;
    temple::drawIn(g, temple::SPEECH_FONT, line, end - temple::textWidth(temple::SPEECH_FONT, line), kFriendLineY);
}

const fw::ClassInfo& SceneEvents_47::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_47")
                                          .attribute("NekoNumber", BR_MEMBER(_NekoNumber))
                                          .attribute("Coin Carry Over", BR_MEMBER(_CoinCarryOver))
                                          .attribute("Coin Spent Record", BR_MEMBER(_CoinSpentRecord))
                                          .build();
    return info;
}

} // namespace scripts
