/*
 * A draw listener watches the shown animation and its frame, plays a sound at frame 0 of \"Hit\"
 * and of \"Confusion\", and makes the latter loop.
 */
#include "game/behaviours/creatures/ActorEvents_765.h"

#include "engine/models/Actor.h"
#include "game/behaviours/creatures/FighterKnockback.h"

namespace scripts {

namespace {
constexpr int HIT_SOUND = 2417, HIT_CHANNEL = 5, CONFUSION_SOUND = 2362;
constexpr int LOOP_END = 8, LOOP_START = 1;
} // namespace

void ActorEvents_765::init()
{
    addWhenDrawingListener(nullptr, [this] {
        if (actor->getAnimation() == "Hit" && actor->getCurrentFrame() == 0) fighter::playOn(HIT_SOUND, HIT_CHANNEL);
        if (actor->getAnimation() == "Confusion" && actor->getCurrentFrame() == 0) fighter::play(CONFUSION_SOUND);
        // Jumping back to frame 1 instead of 0 keeps the loop from meeting the frame 0 test above,
        // which would play the confusion sound again.
        if (actor->getAnimation() == "Confusion" && actor->getCurrentFrame() == LOOP_END)
            actor->setCurrentFrame(LOOP_START);
    });
}

const fw::ClassInfo& ActorEvents_765::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_765").build();
    return info;
}

} // namespace scripts
