#pragma once
// The falling-block puzzle's scene behaviour: the first row of dummy blocks
// at once, the jingle and start banner at 2 s, play from 6 s on (the music,
// the first piece), a pair of wisps every 4 s while in play, and the end of
// the game when a puzzle block (group 19) enters the game-over region: all
// sounds stop, the creator, lift, dummy blocks and piece go, and the scene
// starts again 4 s later.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class Region;
}

namespace scripts {

class Design_611_611_PuzzleGameBehaviourSingle : public brisane::SceneScript {
    SCRIPT_CLASS(Design_611_611_PuzzleGameBehaviourSingle, brisane::SceneScript)
public:
    bool _GameInSession = false;
    std::shared_ptr<brisane::Sound> _LevelMusic;
    double _Block1 = 0; // carried for the data
    std::shared_ptr<brisane::Region> _GameOver;
    double _StartingX = 0; // carried for the data
    std::shared_ptr<brisane::Actor> _BlockCreator;
    std::shared_ptr<brisane::Actor> _Lift;

    void init() override;

private:
    void startPlay();
    void sendWisps();
    void endGame();
};

} // namespace scripts
