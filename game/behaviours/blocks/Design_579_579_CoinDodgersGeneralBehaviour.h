#pragma once
// One match of the two-player coin-dodging game: both players made at the
// start, their coin counts drawn, a countdown from 2 s, then coins dropping
// in waves every 3 s (with extra coins as the level rises) until a player
// leaves the screen. That player's result banner shows, the music stops
// and 5 s later the game returns to the minigame menu.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_579_579_CoinDodgersGeneralBehaviour : public brisane::SceneScript {
    SCRIPT_CLASS(Design_579_579_CoinDodgersGeneralBehaviour, brisane::SceneScript)
public:
    std::shared_ptr<brisane::Actor> _Player1;
    std::shared_ptr<brisane::Actor> _Player2;
    bool _GameInSession = false;
    std::shared_ptr<brisane::Sound> _LevelMusic;
    double _Level = 0;
    double _MaxCoinSpeed = 8;
    double _MinCoinSpeed = 2;
    double _StandardCoinSpeed = 10;
    std::shared_ptr<brisane::ActorType> _PlayerOneCharacter;

    void init() override;

private:
    void gatePlayers();
    void wave();
    void dropCoin(double ySpeed);
    void endMatch(bool playerTwoLeft);
    void watchLeaving(const std::shared_ptr<brisane::Actor>& player, bool isPlayerTwo);
};

} // namespace scripts
