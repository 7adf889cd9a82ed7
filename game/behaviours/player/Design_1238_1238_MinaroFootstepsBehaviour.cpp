/*
 * Plays footstep sounds from three constant tables whose rows pair an animation name and a frame
 * with a sound number. init adds one drawing listener per table, and each draw compares the
 * actor's current animation and frame with the table's four rows. Nothing is remembered from draw
 * to draw.
 */
#include "game/behaviours/player/Design_1238_1238_MinaroFootstepsBehaviour.h"

#include <array>

#include "engine/models/Actor.h"
#include "engine/models/Sound.h"

namespace scripts {

namespace {

struct Step {
    const char* animation;
    int frame;
    int sound;
};
using Steps = std::array<Step, 4>;

// Per listener its four checks, in order; the left-facing animations swap
// the sounds of each pair.
constexpr Steps WALK = {{{"Walk Right", 1, 2358}, {"Walk Right", 9, 2356}, {"Walk Left", 1, 2356}, {"Walk Left", 9, 2358}}};
constexpr Steps PUSH = {{{"Push Right", 1, 2355}, {"Push Right", 9, 2356}, {"Push Left", 1, 2356}, {"Push Left", 9, 2355}}};
constexpr Steps RUN = {{{"Run Right", 1, 2357}, {"Run Right", 8, 2358}, {"Run Left", 1, 2358}, {"Run Left", 8, 2357}}};

} // namespace

void Design_1238_1238_MinaroFootstepsBehaviour::init()
{
    for (const Steps* steps : {&WALK, &PUSH, &RUN}) {
        // Captures the address of a table, not a copy; the tables have static storage, so the
        // pointer outlives init.
        addWhenDrawingListener(nullptr, [this, steps] {
            if (!actor->isOnScreen() || isTransitioning()) return;
            // No pair of animation and frame occurs twice in a table, so at most one row matches:
            // "Walk Right" on frame 9 gives sound 2356.
            for (const Step& s : *steps)
                if (actor->getAnimation() == s.animation && actor->getCurrentFrame() == s.frame)
                    playSoundOnChannel(getSound(s.sound), CHANNEL);
        });
    }
}

const fw::ClassInfo& Design_1238_1238_MinaroFootstepsBehaviour::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.Design_1238_1238_MinaroFootstepsBehaviour").build();
    return info;
}

} // namespace scripts
