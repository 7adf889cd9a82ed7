/*
 * Takes a door from locked to unlocked and on to the next scene, both by the "up" key. The lasting
 * state is the door's flag in the game list, which unlocked() looks up anew on each call;
 * _Transitioning and the engine's pause keep a second key press out while a timed sequence runs.
 * Unlocking goes through figureLink, which schedules itself until the figures are used up, while
 * enter() waits, saves and switches scene from the save's callback.
 */
#include "game/behaviours/progress/Design_892_892.h"

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/Scene.h"
#include "game/behaviours/progress/DoorPassage.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

namespace {
constexpr int kFigureType = 371, kFigureSound = 495, kDoorSound = 2096;
constexpr int kNeededFont = 1650, kRoomFont = 1659;
constexpr double kLinkMs = 200, kLastLinkMs = 1000, kEntryMs = 1000;
constexpr double kNear = 100;
// The figures in the order they appear when the door is unlocked...
constexpr double kUnlockOrder[] = {-90, 90, -140, 140, 0};
// ...and in the order they are placed when it already is.
constexpr double kPlaceOrder[] = {-140, -90, 90, 140, 0};

// Numbers as the game shows them: 10 as "10", 2.5 as "2.5".
std::string numberText(double n) { return fw::Dynamic(n).toString(); }
} // namespace

bool Design_892_892::unlocked() const { return progress::listHas(progress::GameList, _Unlocked); }

void Design_892_892::createFigure(double offset)
{
    // The layer is passed as text, so a _CatLayer of 9 goes in as "9"; std::to_string would give
    // "9.000000".
    createRecycledActorOnLayer(getActorType(kFigureType), actor->getX() + offset, 0, 0, numberText(_CatLayer));
}

void Design_892_892::figureLink(size_t index)
{
    // One index past the last offset ends the chain and gives the game back to the player.
    if (index == std::size(kUnlockOrder)) {
        theEngine().unpause();
        set(_Transitioning, false);
        return;
    }
    playSound(getSound(kFigureSound));
    createFigure(kUnlockOrder[index]);
    const bool last = index + 1 == std::size(kUnlockOrder);
    // The first link comes 200 ms after the key press, so figures appear at 200, 400, 600, 800 and
    // 1000 ms; the last link waits longer and play resumes at 2000 ms.
    runResumeTask(last ? kLastLinkMs : kLinkMs, [this, index] { figureLink(index + 1); }, actor);
}

void Design_892_892::enter()
{
    set(_Transitioning, true);
    if (_Door) _Door->setAnimation("Opening");
    theEngine().pause();
    stopAllSounds();
    playSound(getSound(kDoorSound));
    theEngine().setGameAttribute(progress::PreviousTempleRoomNumber, _RoomNumber);
    runResumeTask(
        kEntryMs,
        [this] {
            // Without a next scene the current one is loaded again. The ID is copied into the
            // callback, which therefore needs nothing from this object.
            const int next = _NextScene ? _NextScene->getID() : getCurrentScene();
            saveGame(progress::SaveFile,
                     [next](bool) { switchScene(next, createRectangleOut(1.0, 0), createRectangleIn(1.0, 0)); });
        },
        actor);
}

bool Design_892_892::playerNear()
{
    if (!_Door || !_Player) return false; // a door the scene data left incomplete shows no sign
    const double door = _Door->getXCenter(), player = _Player->getXCenter();
    // Both bounds are exclusive: with the door's centre at 400, a player centred at 301 is near
    // and one at 300 is not.
    return player > door - kNear && player < door + kNear;
}

void Design_892_892::init()
{
    // An unlocked door gets its figures at once, without the sounds and delays of the chain.
    if (unlocked())
        for (double offset : kPlaceOrder) createFigure(offset);
    set(_EnterSymbol, createEnterSymbol(*this));
    addKeyStateListener("up", [this](bool pressed) {
        if (!pressed || theEngine().isPaused()) return;
        const fw::Dynamic cats = getGameAttribute(progress::TotalNeko);
        // Reaching the number is enough, 5 cats for a door that needs 5, and none are spent. A
        // total that is not a number unlocks nothing.
        if (isInRegion(_Player, _Doorregion) && cats.isNumber() && cats.asFloat() >= _CatsNeeded && !unlocked() &&
            !_Transitioning) {
            set(_Transitioning, true);
            progress::append(progress::GameList, _Unlocked);
            theEngine().pause();
            runResumeTask(kLinkMs, [this] { figureLink(0); }, actor);
        }
        // After an unlocking above, unlocked() is already true here; _Transitioning is what keeps
        // the same key press from also entering.
        if (isInRegion(_Player, _Doorregion) && unlocked() && !_Transitioning) enter();
    });
    holdPauseMenusWhileTransitioning(*this);
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (unlocked() || !playerNear()) return;
        g->setFont(getFont(kNeededFont));
        std::string text = "(";
        text += numberText(_CatsNeeded);
        g->drawString(text + ">)", 0, 0);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (!playerNear()) return;
        g->setFont(getFont(kRoomFont));
        g->drawString("(temple_challenge_" + numberText(_RoomNumber) + ")", 0, 180);
    });
    addWhenUpdatedListener(nullptr, [this] { updateEnterSymbol(_Player, _Doorregion, _EnterSymbol); });
}

const fw::ClassInfo& Design_892_892::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_892_892")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("Door region", BR_MEMBER(_Doorregion))
                                          .attribute("Transitioning", BR_MEMBER(_Transitioning))
                                          .attribute("Cats Needed", BR_MEMBER(_CatsNeeded))
                                          .attribute("Next Scene", BR_MEMBER(_NextScene))
                                          .attribute("Unlocked", BR_MEMBER(_Unlocked))
                                          .attribute("Room Number", BR_MEMBER(_RoomNumber))
                                          .attribute("Door", BR_MEMBER(_Door))
                                          .attribute("Door Block", BR_MEMBER(_DoorBlock))
                                          .attribute("Cat Layer", BR_MEMBER(_CatLayer))
                                          .attribute("Up Displayed", BR_MEMBER(_UpDisplayed))
                                          .attribute("EnterSymbol", BR_MEMBER(_EnterSymbol))
                                          .build();
    return info;
}

} // namespace scripts
