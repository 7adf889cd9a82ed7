/*
 * Turns a hit by either of two actor types into an "Injured" animation here and a tint flash on
 * another actor. Each listener starts its own chain of delayed steps, while the update listener
 * brings the animation back separately.
 */
#include "game/behaviours/player/ActorEvents_771.h"

#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "game/behaviours/player/ContactHazards.h"

namespace scripts {

namespace {
// Frames count from 0, so this is the fifth.
constexpr int INJURED_LAST_FRAME = 4;
constexpr int FLASHER_ID = 24;
constexpr double FLASH_STEP = 500; // ms
// Has to stay even: the last step, 5, must be a clearing one or the tint would remain.
constexpr int FLASH_STEPS = 6;     // on, off, on, off, on, off
} // namespace

void ActorEvents_771::init()
{
    addWhenUpdatedListener(nullptr, [this] {
        if (actor->getAnimation() == "Injured" && actor->getCurrentFrame() == INJURED_LAST_FRAME)
            actor->setAnimation("Alive");
    });
    listenForHit(282, 0xFFC800);
    listenForHit(635, 0xFF9900);
}

void ActorEvents_771::listenForHit(int hitterType, int color)
{
    addCollisionListener(actor, [this, hitterType, color](const std::shared_ptr<brisane::Collision>& c) {
        if (!isTypeOrGroup(fw::Dynamic(getActorType(hitterType)), c->otherActor.get())) return;
        actor->setAnimation("Injured");
        flash(color, 0);
    });
}

// A scene without actor 24 shows no flash; the chain still runs its course.
void ActorEvents_771::flash(int color, int step)
{
    // Looked up anew at each step, as the actor may be gone 500 ms later.
    if (const auto flasher = getActor(FLASHER_ID)) {
        if (step % 2 == 0) flasher->setFilter(fw::newArray({fw::Dynamic(createTintFilter(color, 1))}));
        else flasher->clearFilters();
    }
    // Tints fall at 0, 1000 and 2000 ms, clears at 500, 1500 and 2500 ms; step 5 queues nothing,
    // since 6 < 6 fails.
    if (step + 1 < FLASH_STEPS) runLater(FLASH_STEP, [this, color, step] { flash(color, step + 1); }, actor);
}

const fw::ClassInfo& ActorEvents_771::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_771").build();
    return info;
}

} // namespace scripts
