/*
 * Follows a player and chooses the platform's look from the player's height whenever it is drawn.
 */
#include "game/behaviours/blocks/Design_123_123.h"

#include "engine/models/Actor.h"
#include "game/behaviours/blocks/ActorScriptClosures.h"

namespace scripts {

namespace {
constexpr double kFeetBelowTop = 20;
} // namespace

void Design_123_123::init()
{
    followLastLiveOf(getActorGroup(PLAYER_GROUP));
    // getY() is read at each drawing, not once in init(), so the test stays right if the platform
    // moves.
    addWhenDrawingListener(nullptr, [this] { chooseLook(kFeetBelowTop, actor->getY()); });
}

const fw::ClassInfo& Design_123_123::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        auto b = declare<Self>("scripts.Design_123_123");
        declareLook(b);
        return b.build();
    }();
    return info;
}

} // namespace scripts
