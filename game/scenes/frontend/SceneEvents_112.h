#pragma once
// The result screen after the credits: one line a second tallies the cats,
// tapes, bones and coins gathered, then the title returns at 14 seconds.
// Actors of one type leave when scene actor 1 shows frame 20.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class SceneEvents_112 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_112, brisane::SceneScript)
public:
    bool _TextOne = false;
    bool _TextTwo = false;
    bool _TextThree = false;
    bool _TextFour = false;
    bool _TextFive = false;

    static constexpr int FONT = 1659;
    static constexpr int LEAVING_TYPE = 2371, WATCHED = 1, LEAVING_FRAME = 20;
    static constexpr int FIRST_LINE_MS = 5000, LINE_MS = 1000, LAST_WAIT_MS = 5000;

    void init() override;

private:
    // Sets the flag of step `index` (0: "_TextOne") and starts the next step.
    void reveal(size_t index);
};

} // namespace scripts
