#pragma once
// Keeps a cat 80 pixels left of and 40 pixels below the actor named in
// "Funa Yurei" until the cat is collected.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_365_365_ManekiNekoTrail : public brisane::ActorScript {
    FW_CLASS_INFO
public:
    std::shared_ptr<brisane::Actor> _FunaYurei; // the actor trailed

    explicit Design_365_365_ManekiNekoTrail(brisane::Actor* actor);
    void init() override;
};

} // namespace scripts
