#pragma once
// The Obairyon: jumps on the player, rides her with her poses and weighs her down until it touches its end marker and dies.

#include <memory>
#include <string>

#include "engine/behavior/ActorScript.h"

namespace brisane {
class Actor;
} // namespace brisane

namespace scripts {

class Design_357_357_ObairyonBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_357_357_ObairyonBehaviour, brisane::ActorScript)
public:
    bool _Riding = false;
    bool _Dead = false;
    std::shared_ptr<brisane::Actor> _Player;

    void forwardMessage(const std::string&) override {}

    void init() override;
};

} // namespace scripts
