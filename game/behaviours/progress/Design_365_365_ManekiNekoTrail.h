#pragma once
// Keeps a cat 80 pixels left of and 40 pixels below the actor named in
// "Funa Yurei" until the cat is collected.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_365_365_ManekiNekoTrail : public brisane::ActorScript {
    SCRIPT_CLASS(Design_365_365_ManekiNekoTrail, brisane::ActorScript)
public:
    std::shared_ptr<brisane::Actor> _FunaYurei; // the actor trailed

    void init() override;
};

} // namespace scripts
