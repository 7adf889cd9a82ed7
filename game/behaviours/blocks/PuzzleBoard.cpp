/*
 * Turns loosely typed puzzle values into usable ones and lays out new rows of dummy blocks.
 */
#include "game/behaviours/blocks/PuzzleBoard.h"

#include <cmath>

#include "engine/behavior/Script.h"

namespace scripts::puzzle {

using brisane::Script;

int kindType(double kind)
{
    // The negated range test also turns NaN away, so the cast below gets a whole number: 3 reads
    // index 2, while 2.5 gives 0.
    if (!(kind >= 1 && kind <= 5) || kind != std::floor(kind)) return 0;
    return KIND_TYPES[size_t(kind) - 1];
}

double speed()
{
    const fw::Dynamic v = Script::getGameAttribute("Puzzle Game Speed");
    if (!v.isNumber()) return 0;
    const double n = v.asFloat();
    return std::isfinite(n) ? n : 0;
}

void createDummyRow()
{
    for (double x : COLUMNS) Script::createRecycledActor(Script::getActorType(DUMMY), x, ROW_Y, Script::FRONT);
}

} // namespace scripts::puzzle
