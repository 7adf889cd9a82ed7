/*
 * Sets up the shared board in its temple variant, starts the room music and registers a single
 * exit. Other actors may enter the exit region without effect, as the listener lets just the
 * player trigger the switch to the hallway.
 */
#include "game/scenes/frontend/SceneEvents_107.h"

#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/scenes/frontend/ProgressBoard.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

void SceneEvents_107::init()
{
    board::lightMarkers(board::Room::TempleBreak);
    loopMusic(board::ROOM_MUSIC, MUSIC_CHANNEL);
    board::fillSlots();
    addActorEntersRegionListener(getRegion(HALLWAY_EXIT), [](std::shared_ptr<brisane::Actor> entering) {
        if (isPlayer(entering)) leaveToScene(board::TEMPLE_HALLWAY_SCENE, 2);
    });
}

const fw::ClassInfo& SceneEvents_107::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_107").build();
    return info;
}

} // namespace scripts
