/*
 * Collision listeners drive a creature that sweeps sideways: touching one marker type sets it
 * moving, and touching another starts a fade, a change of music and a timed trip back. The way
 * back relies on the position stored at init, so that must be read before anything moves the
 * creature. Separately, an actor of the players group that touches it is moved to just below the
 * scene, at the creature's x.
 */
#include "game/behaviours/creatures/Design_359_359_FunaYureiBehaviour.h"

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Sound.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/creatures/MoverContacts.h"

namespace scripts {

namespace {
constexpr int kStartMarker = 617, kEndMarker = 633, kCatchEffect = 665;
constexpr int kChaseMusic = 2, kLevelMusic = 1; // the sound channels the music crosses between
constexpr double kReturnMs = 1000;
} // namespace

void Design_359_359_FunaYureiBehaviour::init()
{
    actor->setAnimation("Right Fade");
    actor->fadeTo(0, 1, fw::Dynamic(fw::Easing::linear()));
    set(_StartingX, actor->getX());
    set(_StartingY, actor->getY());
    actor->bringToFront();
    // Whoever of the players it touches drops out below the scene.
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedGroup(*c, PLAYERS_GROUP)) return;
        const auto& caught = c->otherActor;
        // The effect is created from the caught actor's position before the next two lines change
        // it; made afterwards, it would appear below the scene.
        createRecycledActor(getActorType(kCatchEffect), caught->getX(), caught->getY(), FRONT);
        caught->setX(actor->getX());
        caught->setY(getSceneHeight());
    });
    addWhenUpdatedListener(nullptr, [this] { actor->makeAlwaysSimulate(); });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (touchedType(*c, kStartMarker)) actor->setXVelocity(_Speed);
    });
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        // With no player set, or with her off screen, the end marker is ignored and the creature's
        // movement is left alone.
        if (!touchedType(*c, kEndMarker) || !_Player || !_Player->isOnScreen()) return;
        actor->setAnimation("Right Fade");
        actor->fadeTo(0, 0.75, fw::Dynamic(fw::Easing::get(fw::EaseCurve::Expo, fw::EaseMode::Out)));
        fadeOutSoundOnChannel(kChaseMusic, 1);
        fadeInSoundOnChannel(kLevelMusic, 1);
        runLater(
            kReturnMs,
            [this] {
                // This runs a second after the end marker was touched, and the motion is left
                // alone until then. Clearing both velocities keeps it resting at the start until a
                // start marker contact gives it _Speed again.
                actor->setX(_StartingX);
                actor->setY(_StartingY);
                actor->setXVelocity(0);
                actor->setYVelocity(0);
            },
            actor);
    });
}

const fw::ClassInfo& Design_359_359_FunaYureiBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_359_359_FunaYureiBehaviour")
                                          .attribute("Speed", BR_MEMBER(_Speed))
                                          .attribute("Starting X", BR_MEMBER(_StartingX))
                                          .attribute("Starting Y", BR_MEMBER(_StartingY))
                                          .attribute("Level Music", BR_MEMBER(_LevelMusic))
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .build();
    return info;
}

} // namespace scripts
