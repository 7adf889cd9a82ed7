#pragma once
// Forest 04 2: the second scene of the level. The falling coins of type
// 1325 start at region 1; region 0 leads back to Forest 04.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_83 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_83, brisane::SceneScript)
public:
    bool _CoinsStarted = false;
    double _FadeTime = 0;
    double _TimeBeforeReload = 0;
    void init() override;
};

} // namespace scripts
