#pragma once
// A geyser platform: every step its top is put 20 px above the top of its
// geyser block, so it rides the block up and down. Given no block, it stays.

#include <memory>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_358_358_GeyserPlatform : public brisane::ActorScript {
    SCRIPT_CLASS(Design_358_358_GeyserPlatform, brisane::ActorScript)
public:
    double _LowestPoint = 0;  // carried for the data
    double _HighestPoint = 0; // carried for the data
    double _UpSpeed = 0;      // carried for the data
    double _DownSpeed = 0;    // carried for the data
    std::shared_ptr<brisane::Actor> _Geyserblock;

    void init() override;
};

} // namespace scripts
