#pragma once
// The yokai block: while stable it fades to a wary "Unstable" when "Coin"
// reaches its value and back to "Solid" below it. Touched on any side by a
// player with enough "Coin" (or a second player with enough "Player 2
// Coin"), it shrinks with a cry, turns into a hitodama a second later and
// flies off upwards half a second after that.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_63_63_YokaiBlock : public brisane::ActorScript {
    SCRIPT_CLASS(Design_63_63_YokaiBlock, brisane::ActorScript)
public:
    double _BlockValue = 0;
    std::string _Shrink;
    std::string _Hitodama;
    double _BlockXPosition = 0; // carried for the data
    double _BlockYPosition = 0; // carried for the data
    std::string _Unstable;      // carried for the data
    bool _Stable = false;

    void init() override;

private:
    void breakWhenTouchedBy(int group, const char* coins);
};

} // namespace scripts
