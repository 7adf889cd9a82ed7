/*
 * Runs the scene from listeners that init registers on regions, updates, drawing and one property.
 * The number in progress::PreviousTempleRoomNumber is raised by a region listener and read at init
 * and while drawing, so it decides both the guide's place and its words. When the heroine has gone
 * far enough, startClosingCutscene sets _Cutscene; the listener on that property then schedules
 * closeThePrologue, whose nested timers end in the save and the scene switch.
 */
#include "game/scenes/frontend/SceneEvents_79.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/frontend/StoryScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {

constexpr const char* kPrologueBeat = "Prologue Beat";
constexpr const char* kCoinCounter = "Coin Counter";
constexpr int kCounterIconType = 1311, kCounterPanelType = 825;
constexpr double kHintY = 70;

fw::Dynamic easing(fw::EaseCurve curve, fw::EaseMode mode) { return fw::Dynamic(fw::Easing::get(curve, mode)); }

void fadeLayer(const char* layerID, double alpha, double seconds)
{
    brisane::Script::fadeTileLayerTo(0, layerID, alpha, seconds);
}

// The guide's hint for the number of falls, "" for none.
std::string hintFor(double n)
{
    // Counts of 0 and 1, and the -1 that drawHints passes when the attribute is not a number,
    // match no line and give the empty string.
    if (n == 2) return "(don't_touch_the_coin!!<)";
    if (n == 3) return "(the_block_number_is_the_coin_limit!<)";
    if (n == 4) return "(the_coins_make_the_blocks_disappear!<)";
    if (n >= 5) return "(don't_touch_the_coin!!>)";
    return "";
}

// Right-aligned 60 pixels right of the guide's screen x; measured with the
// bubble's last mark as ">" (both marks are as wide).
void drawHint(brisane::G& g, const std::string& text, double guideScreenX)
{
    std::string measured = text;
    if (const auto at = measured.rfind('<'); at != std::string::npos) measured[at] = '>';
    // The text's right edge is fixed and its left edge follows from the width: with the guide at
    // screen x 300 and a text 200 wide, drawing starts at 300 + 60 - 200 = 160.
    g.drawString(text, guideScreenX + 60 - story::textWidth(SceneEvents_79::HINT_FONT, measured), kHintY);
}

// The closing sequence, timed from the start of the cutscene.
void closeThePrologue()
{
    // The property listener has already waited 3 seconds. Counted from the moment control is
    // taken, layer "17" starts at 3 s, "9" at 8 s, "25" at 9 s, and the save at 16 s.
    fadeLayer("17", 1, 2);
    brisane::Script::runLater(5000, [] {
        fadeLayer("9", 1, 1);
        brisane::Script::runLater(1000, [] { fadeLayer("25", 1, 1); });
        brisane::Script::runLater(8000, [] {
            // The sequence runs again on every pass through the prologue: one entry is enough.
            if (!progress::listHas(progress::GameList, kPrologueBeat)) progress::append(progress::GameList, kPrologueBeat);
            // Scheduled before the save is requested, so the music's fade does not depend on how
            // long saving takes.
            brisane::Script::runLater(1000, [] { brisane::Script::fadeOutSoundOnChannel(MUSIC_CHANNEL, 1); });
            // The scene changes inside the callback, so it waits for the save to report back. The
            // result is ignored: a failed save that reports back still leads to the map.
            brisane::Script::saveGame(progress::SaveFile, [](bool) {
                brisane::Script::switchScene(MAP_SCENE, brisane::Script::createFadeOut(1, story::BLACK),
                                             brisane::Script::createCircleIn(1, story::BLACK));
            });
        });
    });
}

} // namespace

void SceneEvents_79::init()
{
    setGameAttribute(progress::Coin, 0);
    loopMusic(story::OPENING_MUSIC, MUSIC_CHANNEL);
    withActor(LEAVER, [](Actor& a) {
        a.setAnimation("Walk Right");
        a.setXVelocity(10);
    });
    runLater(1000, [] {
        withActor(LEAVER, [](Actor& a) { a.fadeTo(0, 2, easing(fw::EaseCurve::Quad, fw::EaseMode::Out)); });
    });
    // The count is kept in a game attribute, not in this object, so entries counted on an earlier
    // pass can bring the guide in at init. The type is tested before the value is read as a
    // number.
    if (isNumber(progress::PreviousTempleRoomNumber) && numberOf(progress::PreviousTempleRoomNumber) >= 2)
        withActor(GUIDE, [](Actor& a) {
            a.setY(100);
            a.setAnimation("Float Left");
        });

    addActorEntersRegionListener(getRegion(SECRET_REGION), [](std::shared_ptr<Actor> entering) {
        // The null test has to come first: without it, a null entering actor would compare equal
        // to a missing heroine.
        if (!entering || entering != getActor(HEROINE)) return;
        theEngine().pause();
        story::fadeToScene(story::SECRET_CREDITS_SCENE, 1, 1);
    });
    addActorEntersRegionListener(getRegion(COUNTED_REGION), [](std::shared_ptr<Actor> entering) {
        if (entering && entering == getActor(HEROINE)) progress::addTo(progress::PreviousTempleRoomNumber, 1);
    });
    addWhenUpdatedListener(nullptr, [this] {
        const auto heroine = getActor(HEROINE);
        // Everything below holds only from x 2100 on. The velocity is set again on each such
        // update, while the _Cutscene flag lets the setup run just once.
        if (!heroine || !heroine->isAlive() || heroine->getX() < CUTSCENE_X) return;
        if (!_Cutscene) startClosingCutscene();
        heroine->setXVelocity(10);
    });
    // Reacts to the set(_Cutscene, true) in startClosingCutscene. The value is checked because a
    // change to false must not start the ending.
    addPropertyChangeListener("_Cutscene", {}, [](const fw::Dynamic& on) {
        if (asBoolean(on)) runLater(3000, [] { closeThePrologue(); });
    });
    addWhenUpdatedListener(nullptr, [this] {
        const auto heroine = getActor(HEROINE);
        if (!heroine || !heroine->isAlive()) return;
        const double x = heroine->getX();
        // The level only rises, so walking back does not undo the sky. At x 1000 it is 50. From x
        // 2100 it is frozen, which keeps it below 105.
        if (x < CUTSCENE_X && x / 20 > _SunLevel) set(_SunLevel, x / 20);
    });
    addWhenUpdatedListener(nullptr, [this] {
        // Beyond sun level 50 the share passes 1; the layers keep it in range.
        fadeLayer("24", _SunLevel * 2 / 100, 0);
        // A duration of 0 applies the alpha at once: level 25 gives 25 * 2 / 100 = 0.5 for both
        // layers.
        fadeLayer("15", _SunLevel * 2 / 100, 0);
        // At level 60 the sun stands at y 20.
        withActor(SUN, [this](Actor& a) { a.setY(_SunLevel / 3); });
        const auto heroine = getActor(HEROINE);
        if (heroine && heroine->isAlive() && heroine->getX() > 380)
            withActor(DROPPED, [](Actor& a) { a.setY(120); });
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawHints(*g);
    });
}

void SceneEvents_79::startClosingCutscene()
{
    set(_Cutscene, true);
    // Used without a null test: the update listener that calls this has just checked that she
    // exists and is alive.
    const auto heroine = getActor(HEROINE);
    // Her own behaviours are switched off before the velocity and animation are set by hand, so
    // that they do not compete with the scripted walk.
    heroine->disableBehavior(behavior_name::AnimationManager);
    heroine->disableBehavior(behavior_name::Footsteps);
    disableBehaviorForScene(kCoinCounter);
    for (const char* name : {behavior_name::Walking, behavior_name::Running, behavior_name::Jumping,
                             behavior_name::Ducking, behavior_name::DieInPit, behavior_name::CameraFollowPlayer})
        heroine->disableBehavior(name);
    disableBehaviorForScene(behavior_name::PlayerDeathInHole);
    heroine->setXVelocity(10);
    heroine->setAnimation("Walk Right");
    // recycleActor is given a shared pointer, which shared_from_this obtains from the plain
    // reference the loop provides.
    for (int type : {kCounterIconType, kCounterPanelType})
        forEachLiveActorOfType(type, [](Actor& a) { recycleActor(std::static_pointer_cast<Actor>(a.shared_from_this())); });
}

void SceneEvents_79::drawHints(brisane::G& g)
{
    const auto heroine = getActor(HEROINE), guide = getActor(GUIDE);
    if (!heroine || !guide || !heroine->isAlive() || !guide->isAlive()) return;
    const double hx = heroine->getXCenter(), hy = heroine->getYCenter();
    const double gx = guide->getXCenter(), gy = guide->getYCenter();
    const fw::Dynamic count = getGameAttribute(progress::PreviousTempleRoomNumber);
    // A value of -1 stands for "no count" and fails each comparison below, so nothing is drawn for
    // it.
    const double n = count.isNumber() ? count.toFloat() : -1;

    // The box is measured between centres. With the guide at (500, 100) the heroine must be
    // between x 400 and 520 and between y 60 and 170, edges excluded.
    if (gx - 100 < hx && hx < gx + 20 && gy - 40 < hy && hy < gy + 70) {
        if (const auto font = getFont(HINT_FONT)) g.setFont(font);
        if (const std::string hint = hintFor(n); !hint.empty()) drawHint(g, hint, guide->getScreenX());
    }
    // This zone starts 120 below the guide's centre, while the one above ends at 70, so the two
    // hints cannot be drawn together.
    if (gx - 100 < hx && hx < gx + 80 && hy > gy + 120) {
        if (const auto font = getFont(HINT_FONT)) g.setFont(font);
        if (n >= 7) drawHint(g, "(baka!!<)", guide->getScreenX());
    }
    if (hx > gx + 60) {
        guide->fadeTo(0, 2, easing(fw::EaseCurve::Expo, fw::EaseMode::Out));
        // The move to y 500 is delayed by the same two seconds that the fade is given. The guide
        // is looked up again then, because the timer holds no pointer to it.
        runLater(2000, [] { withActor(GUIDE, [](Actor& a) { a.setY(500); }); });
    }
}

const fw::ClassInfo& SceneEvents_79::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_79")
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .attribute("Sun Level", BR_MEMBER(_SunLevel))
                                          .build();
    return info;
}

} // namespace scripts
