#pragma once
// The Record Store ("Record Store", scene 75). The keeper (actor 3) walks
// right to the stop marker (actor 9); a three-row menu, known only by the
// cursor's height (actor 1 at y 50, 80 or 110), leads to the sound test, to
// the Dance Floor (the keeper walks on ahead) or, after a save, back to the
// world map. The Dance Floor leaves the game paused, so the store resumes it.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_75 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_75, brisane::SceneScript)
public:
    static constexpr int CURSOR = 1, KEEPER = 3, STOP_MARKER = 9;
    static constexpr int SOUND_TEST_SCENE = 73, DANCE_FLOOR_SCENE = 108;
    static constexpr double SOUND_TEST_Y = 50, DANCE_FLOOR_Y = 80, LEAVE_Y = 110;

    void init() override;

private:
    void paceRecordStoreKeeper();
    void moveMenuCursorDown(bool pressed);
    void moveMenuCursorUp(bool pressed);
    void chooseRecordStoreOption(bool pressed);
};

} // namespace scripts
