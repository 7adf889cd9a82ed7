#pragma once
// A geyser stream that finds its platform (type 1482, at its own horizontal
// centre), drawn above the actors of its layer.

#include "game/behaviours/blocks/GeyserStream.h"

namespace scripts {

class Design_1161_1161 : public GeyserStream {
    SCRIPT_CLASS(Design_1161_1161, GeyserStream)
public:
    void init() override;
};

} // namespace scripts
