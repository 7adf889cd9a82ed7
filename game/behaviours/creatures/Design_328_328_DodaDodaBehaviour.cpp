/*
 * Moves a lantern along a path laid out by marker actors and ends the chase for a player who
 * strays too far from it. Route markers write a word to _Direction, and an update listener looks
 * that word up in kHeadings to set the velocity, so route and motion meet in that one field.
 * _alive gates both; a halt marker clears it for a time, and so does lose. A separate listener
 * measures the distance to the player and calls lose.
 */
#include "game/behaviours/creatures/Design_328_328_DodaDodaBehaviour.h"

#include <array>

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Sound.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {

struct Heading {
    const char* word;
    int dx, dy; // in units of the lantern's speed; y grows downward
};
// Both axes get the full speed, so diagonals are faster: at speed 3, "Right Down" moves 3 across
// and 3 down, about 4.2 along its path.
constexpr std::array<Heading, 8> kHeadings = {{{"Right", 1, 0},
                                               {"Right Down", 1, 1},
                                               {"Down", 0, 1},
                                               {"Left Down", -1, 1},
                                               {"Left", -1, 0},
                                               {"Left Up", -1, -1},
                                               {"Up", 0, -1},
                                               {"Right Up", 1, -1}}};

// The route markers: the actor type, the look it gives (none: unchanged)
// and the heading it sets, in the order their listeners are registered.
struct RouteMarker {
    int type;
    const char* animation;
    // Must match a Heading word exactly, or the lantern keeps its old velocity.
    const char* word;
};
constexpr std::array<RouteMarker, 8> kMarkers = {{{617, "Go Right", "Right"},
                                                  {627, "Go Right", "Right Down"},
                                                  {623, nullptr, "Down"},
                                                  {631, "Go Left", "Left Down"},
                                                  {619, "Go Left", "Left"},
                                                  {629, "Go Left", "Left Up"},
                                                  {621, nullptr, "Up"},
                                                  {625, "Go Right", "Right Up"}}};
constexpr int kHaltMarker = 633;
constexpr double kHaltMs = 2000;
constexpr double kSideReach = 260, kBelowReach = 200, kLostDrop = 5000;

} // namespace

void Design_328_328_DodaDodaBehaviour::init()
{
    actor->moveToTop();
    addWhenUpdatedListener(nullptr, [this] {
        if (!_alive) return;
        // A word outside the table leaves the velocity as it was, so code that writes one has to
        // stop the lantern itself, as lose does.
        for (const Heading& h : kHeadings)
            if (_Direction == h.word) {
                actor->setXVelocity(h.dx * _DodaDodaSpeed);
                actor->setYVelocity(h.dy * _DodaDodaSpeed);
            }
    });
    for (const RouteMarker& m : kMarkers)
        addCollisionListener(actor, [this, m](const std::shared_ptr<brisane::Collision>& c) {
            // A halted lantern ignores route markers, so it leaves with the heading it came in on.
            if (!touchedType(*c, m.type) || !_alive) return;
            if (m.animation) actor->setAnimation(m.animation);
            set(_Direction, std::string(m.word));
        });
    // A halt marker stops it for a while; each contact starts its own wait.
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedType(*c, kHaltMarker)) return;
        set(_alive, false);
        actor->setXVelocity(0);
        actor->setYVelocity(0);
        runLater(kHaltMs, [this] { set(_alive, true); }, actor);
    });
    // The player must keep up while the lantern can be seen.
    addWhenUpdatedListener(nullptr, [this] {
        // lose uses _Player without a test of its own and relies on this one.
        if (!actor->isOnScreen() || !_Player) return;
        // With the lantern's centre at 1000, a player's centre at 739 loses and 740 does not; on
        // the right, 1261 loses and 1260 does not. _Left, _Right and _Beneath switch the tests one
        // by one, and there is none for a player above.
        if (_Left && actor->getXCenter() - kSideReach > _Player->getXCenter() && !isTransitioning()) lose();
        if (_Right && _Player->getXCenter() > actor->getXCenter() + kSideReach && !isTransitioning()) lose();
        if (_Beneath && _Player->getY() > actor->getY() + kBelowReach && !isTransitioning()) lose();
    });
}

void Design_328_328_DodaDodaBehaviour::lose()
{
    set(_alive, false);
    set(_Direction, std::string("Stop"));
    // No heading is called "Stop", so the update listener would not clear the old velocity. For
    // the same reason a halt timer that still sets _alive again does not get it moving.
    actor->setXVelocity(0);
    actor->setYVelocity(0);
    actor->setAnimation("Check");
    _Player->setX(actor->getX());
    _Player->setY(actor->getY() + kLostDrop);
}

const fw::ClassInfo& Design_328_328_DodaDodaBehaviour::staticClassInfo()
{
    // The text is the registered name and need not follow the member: _DodaDodaSpeed is registered
    // as "Dura Zaru Speed".
    static const fw::ClassInfo info = declare<Self>("scripts.Design_328_328_DodaDodaBehaviour")
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .attribute("alive?", BR_MEMBER(_alive))
                                          .attribute("Level Lose Theme", BR_MEMBER(_LevelLoseTheme))
                                          .attribute("Fade Time", BR_MEMBER(_FadeTime))
                                          .attribute("Time Before Reload", BR_MEMBER(_TimeBeforeReload))
                                          .attribute("Player Death", BR_MEMBER(_PlayerDeath))
                                          .attribute("Dura Zaru Speed", BR_MEMBER(_DodaDodaSpeed))
                                          .attribute("In Motion?", BR_MEMBER(_InMotion))
                                          .attribute("Direction", BR_MEMBER(_Direction))
                                          .attribute("Left", BR_MEMBER(_Left))
                                          .attribute("Right", BR_MEMBER(_Right))
                                          .attribute("Beneath", BR_MEMBER(_Beneath))
                                          .build();
    return info;
}

} // namespace scripts
