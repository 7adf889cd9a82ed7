#pragma once
// A geyser stream watching the platform the data gives it, drawn behind the actors of its layer.

#include "game/behaviours/blocks/GeyserStream.h"

namespace scripts {

class Design_1159_1159_GeyserStreamBehaviour : public GeyserStream {
    SCRIPT_CLASS(Design_1159_1159_GeyserStreamBehaviour, GeyserStream)
public:
    void init() override;
};

} // namespace scripts
