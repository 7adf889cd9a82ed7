/*
 * Puts an unseen creature on the player's back at a touch and holds her movement down until it
 * meets an end marker. The first listener stores her in _Player and sets _Riding; from then on the
 * update listeners pin it to her, restrict her and match its pose to hers. The end marker sets
 * _Dead, which shuts the restrictions off, and hands back what the ride took, so the two lists of
 * changes must be kept in step.
 */
#include "game/behaviours/creatures/Design_357_357_ObairyonBehaviour.h"

#include <array>

#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "framework/tween/Easing.h"
#include "game/behaviours/SharedNames.h"
#include "game/behaviours/creatures/MoverContacts.h"
#include "game/behaviours/player/Autorun.h"

namespace scripts {

namespace {
constexpr int kPlayerType = 0, kEndMarker = 633, kDeathSound = 2415;
constexpr double kKnockDirection = 210, kKnockStrength = 20;
// The ride overwrites her top speed without keeping the old one, so the release puts back a fixed
// 15.
constexpr double kRiddenSpeed = 10, kFreeSpeed = 15;
constexpr double kSoundMs = 500, kRemoveMs = 2000;
constexpr std::array<PosePair, 8> kPoses = {{{"Walk Left", "Ride Left"},
                                              {"Walk Right", "Ride Right"},
                                              {"Idle Left", "Ride Left Idle"},
                                              {"Idle Right", "Ride Right Idle"},
                                              {"Fall Left", "Ride Left Fall"},
                                              {"Fall Right", "Ride Right Fall"},
                                              {"Push Left", "Ride Left Push"},
                                              {"Push Right", "Ride Right Push"}}};

void setWalking(brisane::Actor& player, const char* field, const fw::Dynamic& value)
{
    // The fields are named by text, so a misspelt name is not caught when compiling.
    player.setValue(behavior_name::Walking, field, value);
}
} // namespace

void Design_357_357_ObairyonBehaviour::init()
{
    actor->alpha = 0;
    // Mount: the first touch knocks her away; from then on it rides her.
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedType(*c, kPlayerType)) return;
        actor->fadeTo(1, 0.25, fw::Dynamic(fw::Easing::linear()));
        // Has to come before _Riding is set, or the first touch would not knock her either.
        if (!_Riding) c->otherActor->applyImpulseInDirection(kKnockDirection, kKnockStrength);
        set(_Player, c->otherActor);
        set(_Riding, true);
    });
    // End marker: it dies and gives her back her movement.
    addCollisionListener(actor, [this](const std::shared_ptr<brisane::Collision>& c) {
        if (!touchedType(*c, kEndMarker)) return;
        set(_Riding, false);
        set(_Dead, true);
        actor->setAnimation("Death");
        runLater(kSoundMs, [] { playSound(getSound(kDeathSound)); }, actor);
        if (_Player) { // touched before anyone rode it: nobody to set free
            auto& her = *_Player;
            her.enableBehavior(behavior_name::Jumping);
            her.enableBehavior(behavior_name::Ducking);
            setWalking(her, "_MaxWalkingSpeed", kFreeSpeed);
            // The ride disables Running in either mode. With autorun on it stays disabled here and
            // only the run animations return.
            if (autorunOn()) {
                setWalking(her, "_WalkRightAnimation", "Run Right");
                setWalking(her, "_WalkLeftAnimation", "Run Left");
            } else {
                her.enableBehavior(behavior_name::Running);
            }
        }
        // Counted from the contact, as the sound is, so the creature goes 1500 ms after the sound
        // starts.
        runLater(kRemoveMs, [this] { recycleActor(actor); }, actor);
    });
    // Ride: on her back, and she walks slowly and cannot jump, duck or run.
    addWhenUpdatedListener(nullptr, [this] {
        // _Dead is tested besides _Riding because a touch before the removal sets _Riding again.
        if (!_Riding || _Dead || !_Player) return;
        auto& her = *_Player;
        actor->moveToTop();
        // With her at 300, 500 it sits at 280, 460.
        actor->setX(her.getX() - 20);
        actor->setY(her.getY() - 40);
        her.disableBehavior(behavior_name::Jumping);
        her.disableBehavior(behavior_name::Ducking);
        if (autorunOn()) {
            setWalking(her, "_WalkRightAnimation", "Walk Right");
            setWalking(her, "_WalkLeftAnimation", "Walk Left");
        }
        // Trims speed she already had, such as 15 to 10, and only in the walking pose, so a fall
        // or a shove in another pose keeps its speed.
        if (her.getXVelocity() > kRiddenSpeed && her.getAnimation() == "Walk Right") her.setXVelocity(kRiddenSpeed);
        if (her.getXVelocity() < -kRiddenSpeed && her.getAnimation() == "Walk Left") her.setXVelocity(-kRiddenSpeed);
        her.disableBehavior(behavior_name::Running);
        setWalking(her, "_MaxWalkingSpeed", kRiddenSpeed);
        her.disableBehavior(behavior_name::Ducking);
    });
    addWhenUpdatedListener(nullptr, [this] {
        if (_Riding && _Player) copyPosesByTable(*_Player, *actor, kPoses);
    });
}

const fw::ClassInfo& Design_357_357_ObairyonBehaviour::staticClassInfo()
{
    // Built on the first call and shared by later ones.
    static const fw::ClassInfo info = declare<Self>("scripts.Design_357_357_ObairyonBehaviour")
                                          .attribute("Riding", BR_MEMBER(_Riding))
                                          .attribute("Dead", BR_MEMBER(_Dead))
                                          .attribute("Player", BR_MEMBER(_Player))
                                          .build();
    return info;
}

} // namespace scripts
