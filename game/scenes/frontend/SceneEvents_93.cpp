/*
 * Sets up the replayed walk, then leaves the rest to one region listener. On the heroine's arrival
 * it pauses the game, starts a two-second sound fade and asks for the save; the map switch waits
 * in the save's callback, so it cannot overtake the save.
 */
#include "game/scenes/frontend/SceneEvents_93.h"

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/behaviours/progress/SwitchToMapScene.h"
#include "game/scenes/frontend/StoryScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

void SceneEvents_93::init()
{
    setGameAttribute(progress::Coin, 0);
    loopMusic(story::OPENING_MUSIC, MUSIC_CHANNEL);
    addActorEntersRegionListener(getRegion(EXIT_REGION), [](std::shared_ptr<brisane::Actor> entering) {
        // The null test comes first because a missing heroine would otherwise equal a null
        // entrant.
        if (!entering || entering != getActor(HEROINE)) return;
        theEngine().pause();
        fadeOutForAllSounds(2);
        saveGame(progress::SaveFile, [](bool) { switchToMapScene(); });
    });
}

const fw::ClassInfo& SceneEvents_93::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.SceneEvents_93")
                                          .attribute("Cutscene", BR_MEMBER(_Cutscene))
                                          .attribute("Sun Level", BR_MEMBER(_SunLevel))
                                          .build();
    return info;
}

} // namespace scripts
