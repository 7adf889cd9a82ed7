#pragma once
// Boss04 V2: the final fight. The boss (actor 24) and three companions fade
// in when it comes on screen; hitting actors that show "Solid" inside the
// band 441-459 hurt it while it is "Alive" (a half-second flash), and one of
// type 637 is the final blow: the game is complete, saved, and the ending
// follows as soon as actor 7 stands above y 240.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_95 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_95, brisane::SceneScript)
public:
    bool _RevealBoss = false;

    void init() override;

private:
    void finalBlow();
    // Completes the game once the final blow has landed and actor 7 stands
    // high enough; tested again on every update until it does.
    void completeWhenReady();

    bool finalBlowLanded_ = false;
    bool completed_ = false;
};

} // namespace scripts
