#pragma once
// Forest 04: the first of the level's two scenes. Its music depends on
// "Player X" (which Forest 04 2 sets), four drops from the top of the
// scene, the type-487 actors moved away at 11 coins, and the ways out.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace brisane {
class Actor;
}

namespace scripts {

class SceneEvents_82 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_82, brisane::SceneScript)
public:
    bool _Raining = false;
    double _RainCount = 0;
    std::shared_ptr<brisane::Actor> _CoinOne;
    std::shared_ptr<brisane::Actor> _CoinTwo;
    std::shared_ptr<brisane::Actor> _CoinThree;
    std::shared_ptr<brisane::Actor> _Coin04;
    std::shared_ptr<brisane::Actor> _Coin05;
    void init() override;

private:
    void drop(std::shared_ptr<brisane::Actor>& slot, double dx, double yVelocity);
};

} // namespace scripts
