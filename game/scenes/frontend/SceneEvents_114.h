#pragma once
// The reward card: a jingle and one centred line announcing the temple's
// reward costume, then on to the golden-cat room's copy after 5 seconds.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_114 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_114, brisane::SceneScript)
public:
    static constexpr int JINGLE = 489, DRAWN_FONT = 2101, MEASURED_FONT = 1650;
    static constexpr int NEXT_SCENE = 115;
    static constexpr int CARD_MS = 5000;
    static constexpr const char* LINE = "#  received the neko miko kimono!!  #";

    void init() override;
};

} // namespace scripts
