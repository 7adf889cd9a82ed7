/*
 * Acts once, at scene start, and only while the Checkpoint attribute is true; otherwise the
 * player's placed position and the coin count stay as they are.
 */
#include "game/behaviours/progress/Design_267_267_Checkpoint.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void Design_267_267_Checkpoint::init()
{
    if (!progress::isTrue(progress::Checkpoint)) return;
    // Without a player only the camera and position are skipped; the saved coins are still
    // restored below.
    if (_Player) {
        theEngine().cameraFollow(_Player, true, true);
        _Player->setX(asNumber(getGameAttribute(progress::PlayerX)));
        _Player->setY(asNumber(getGameAttribute(progress::PlayerY)));
    }
    setGameAttribute(progress::Coin, getGameAttribute(progress::SavedCoins));
}

const fw::ClassInfo& Design_267_267_Checkpoint::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.Design_267_267_Checkpoint").attribute("Player", BR_MEMBER(_Player)).build();
    return info;
}

} // namespace scripts
