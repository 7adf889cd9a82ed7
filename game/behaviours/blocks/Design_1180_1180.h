#pragma once
// A geyser stream that finds its platform (type 1575, at its own horizontal
// centre), drawn above the actors of its layer.

#include "game/behaviours/blocks/GeyserStream.h"

namespace scripts {

class Design_1180_1180 : public GeyserStream {
    SCRIPT_CLASS(Design_1180_1180, GeyserStream)
public:
    void init() override;
};

} // namespace scripts
