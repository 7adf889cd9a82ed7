/*
 * Sets up the board, the music and two exits, and picks the player's starting place from "Previous
 * Scene". The same attribute is written on leaving, so a player who went out to the map and comes
 * back with "Garden" still stored starts at x 2740.
 */
#include "game/scenes/frontend/SceneEvents_102.h"

#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/frontend/ProgressBoard.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

namespace {

constexpr const char* kPreviousScene = "Previous Scene";
constexpr const char* kGarden = "Garden";

// Remembers where the player left by, freezes the room while the sounds
// fade and the save is written, then circles to the scene.
void saveAndLeave(const char* previousScene, int templeRoom, int sceneID)
{
    // Both attributes are set before the save starts, so that the save can include them.
    brisane::Script::setGameAttribute(kPreviousScene, previousScene);
    brisane::Script::setGameAttribute(progress::PreviousTempleRoomNumber, templeRoom);
    brisane::Script::pause();
    brisane::Script::fadeOutForAllSounds(2);
    // The switch waits for the save to call back and ignores its result, so a failed save does not
    // hold the player here. `sceneID` is captured by value because the callback may run after this
    // function has returned.
    brisane::Script::saveGame(progress::SaveFile, [sceneID](bool) {
        brisane::Script::switchScene(sceneID, brisane::Script::createCircleOut(2), brisane::Script::createCircleIn(2));
    });
}

} // namespace

void SceneEvents_102::init()
{
    board::lightMarkers(board::Room::Stats);
    loopMusic(board::ROOM_MUSIC, MUSIC_CHANNEL);
    // The type is checked before the text, so an attribute that holds no string leaves the player
    // where the scene placed it.
    if (const fw::Dynamic previous = getGameAttribute(kPreviousScene); previous.isString() && previous.asString() == kGarden)
        withActor(PLAYER, [](brisane::Actor& a) { a.setX(GARDEN_SIDE_X); });
    board::fillSlots();
    addActorEntersRegionListener(getRegion(HALLWAY_EXIT), [](std::shared_ptr<brisane::Actor> entering) {
        if (isPlayer(entering)) saveAndLeave("House 01", 20, board::TEMPLE_HALLWAY_SCENE);
    });
    addActorEntersRegionListener(getRegion(MAP_EXIT), [](std::shared_ptr<brisane::Actor> entering) {
        if (isPlayer(entering)) saveAndLeave(kGarden, 0, MAP_SCENE);
    });
}

const fw::ClassInfo& SceneEvents_102::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_102").build();
    return info;
}

} // namespace scripts
