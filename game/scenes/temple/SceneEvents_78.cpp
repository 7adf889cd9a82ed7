/*
 * Places the player by where they came from, starts the music, then leaves the rest to listeners:
 * two exit regions and a draw callback. The stored room number links the scenes: it is read on
 * entry to choose the position and rewritten on the way to the hallway. The greeting is worked out
 * afresh at each draw from the two actors' positions and the cat count.
 */
#include "game/scenes/temple/SceneEvents_78.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/temple/TempleExits.h"

namespace scripts {

namespace {
constexpr int kPlayer = 6, kGreeter = 2, kToHallway = 0, kToMap = 1;
constexpr int kMusic = 862, kBlack = 0;
constexpr double kDoorX = 320, kDoorY = 120;
constexpr double kFromMap = 90; // the map stores 99; the temple's doors 0 to 20
constexpr double kNear = 80, kLineX = 200, kLineY = 80, kDonationCats = 5;

// Sets the facing value as well as the animation, so that the player's state and picture agree.
void faceLeft(const std::shared_ptr<brisane::Actor>& p)
{
    p->setActorValue(actor_value::FacingRight, false);
    p->setAnimation("Idle Left");
}
} // namespace

void SceneEvents_78::init()
{
    // Exits such as the hallway one below pause the engine before switching, and the greeting is
    // not drawn while it is paused.
    theEngine().unpause();
    const fw::Dynamic previous = getGameAttribute(progress::PreviousTempleRoomNumber);
    // A value that is not a number leaves the player at the scene's own start. A stored 20 is
    // below 90 and moves the player to the door at (320, 120); 99 does not.
    if (previous.isNumber() && previous.toFloat() < kFromMap)
        if (const auto p = getActor(kPlayer)) {
            p->setX(kDoorX);
            p->setY(kDoorY);
            faceLeft(p);
            // The player's own behaviours start after this script and face
            // right at their start: face left again before the first step.
            runLater(0, [p] { faceLeft(p); });
        }
    loopSoundOnChannel(getSound(kMusic), temple::MUSIC_CHANNEL);

    addActorEntersRegionListener(getRegion(kToMap), [](std::shared_ptr<brisane::Actor> a) { temple::saveAndLeaveToMap(a); });
    addActorEntersRegionListener(getRegion(kToHallway), [](std::shared_ptr<brisane::Actor> a) {
        if (!temple::isPlayer(a)) return;
        theEngine().pause();
        // Written before the switch, so that the next scene finds it in place.
        setGameAttribute(progress::PreviousTempleRoomNumber, 0); // the hallway's start position
        switchScene(temple::HALLWAY_SCENE, createCircleOut(1.0, kBlack), createCircleIn(1.0, kBlack));
        fadeOutForAllSounds(1.0);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawGateGreeting(*g);
    });
}

void SceneEvents_78::drawGateGreeting(brisane::G& g)
{
    const auto player = getActor(kPlayer), greeter = getActor(kGreeter);
    if (theEngine().isPaused() || !player || !greeter) return;
    const double px = player->getXCenter(), gx = greeter->getXCenter();
    // Both bounds are strict: with the greeter's centre at 200, the line shows for player centres
    // between 120 and 280, but not at 120 or 280 themselves.
    if (!(px > gx - kNear && gx + kNear > px)) return;
    const double cats = asNumber(getGameAttribute(progress::TotalNeko));
    // Five cats are enough for the donation line; four still give the other one.
    const char* line = cats >= kDonationCats ? "(welcome_to_kin-neko-ji.<we_accept_#_donations)"
                                             : "(welcome_to_kin-neko-ji.<come_back_with_more_#)";
    temple::drawCentred(g, temple::SPEECH_FONT, line, kLineX, kLineY);
}

const fw::ClassInfo& SceneEvents_78::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_78").attribute("Selectable", BR_MEMBER(_Selectable)).build();
    return info;
}

} // namespace scripts
