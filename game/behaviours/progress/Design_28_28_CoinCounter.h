#pragma once
// The level's coin counter ("Coin Counter"): the coins carried, at most
// "99", near the right edge of the screen, and the total of a cat, tape or
// bone for 2 seconds after one is touched.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_28_28_CoinCounter : public brisane::SceneScript {
    SCRIPT_CLASS(Design_28_28_CoinCounter, brisane::SceneScript)
public:
    bool _DisplayCollectedCats = false;  // while true the cat total is drawn
    bool _DisplayCollectedTapes = false; // while true the tape total is drawn
    bool _DisplayCollectedBones = false; // while true the bone total is drawn
    std::shared_ptr<brisane::Actor> _CatIcon; // from the data; not used

    void init() override;
};

} // namespace scripts
