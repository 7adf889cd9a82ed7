#pragma once
// The Dance Floor ("Dance Floor", scene 108), reached from the Record
// Store. The dance music plays at full channel volume; while a lantern light
// (type 1662) or the lantern character (type 2393) is alive the light
// (actor 2) shows "Light", the golden cats (type 133) sink and none stays
// below the line y 120. A player entering region 0 goes back to the store.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_108 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_108, brisane::SceneScript)
public:
    static constexpr int LIGHT = 2, EXIT_REGION = 0;
    static constexpr int LANTERN_LIGHT_TYPE = 1662, LANTERN_CHARACTER_TYPE = 2393, CAT_TYPE = 133;
    static constexpr int RECORD_STORE_SCENE = 75;
    static constexpr double CAT_LINE_Y = 120;

    void init() override;

private:
    void lightUpDanceFloor();
    void lightFor(int lanternType);
    void holdCats();
};

} // namespace scripts
