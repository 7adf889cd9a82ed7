#pragma once
// "Credits": restores the saved game, plays the credits tune once and
// scrolls the credit lines up with the anchor actor (1) while a character
// (2) walks slowly left to its marker (3). After 150 seconds, whatever has
// scrolled, the sounds and the picture fade to the result screen (112).

#include "engine/behavior/SceneScript.h"

namespace brisane {
class G;
}

namespace scripts {

class SceneEvents_98 : public brisane::SceneScript {
    SCRIPT_CLASS(SceneEvents_98, brisane::SceneScript)
public:
    static constexpr int ANCHOR = 1, WALKER = 2, MARKER = 3, SECOND_ANCHOR = 5;
    static constexpr int HEADING_FONT = 1659, BODY_FONT = 2348;
    static constexpr int TUNE = 137, TUNE_CHANNEL = 2;
    static constexpr double ROLL_MS = 150000, LINE_SPACING = 10;

    // The credits in display order, line i drawn 10 i pixels below the anchor.
    fw::ArrayPtr _Credits = creditLines();

    void init() override;

    // The game's 279 credit lines; the headings are those at headingIndices().
    static fw::ArrayPtr creditLines();
    static bool isHeading(size_t index);

private:
    void drawLines(brisane::G& g);
};

} // namespace scripts
