#pragma once
// The Jinmenju face tree, a platform: grows, settles into its solid pose,
// shakes when the player lands on it, drops away a second later and is
// replaced by a fresh tree where it first stood two seconds after the landing.

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_227_227_JinmenjuBehaviour : public brisane::ActorScript {
    SCRIPT_CLASS(Design_227_227_JinmenjuBehaviour, brisane::ActorScript)
public:
    double _StartingX = 0;
    double _StartingY = 0;
    std::string _Shake, _Solid, _Grow;

    void init() override;
    void forwardMessage(const std::string&) override {}
};

} // namespace scripts
