/*
 * Strips the cat flags from the saved list in init and leaves two timers running, one for the
 * noise and one for the end. The closing save is queued before the flags are erased but runs ten
 * seconds later, so it stores the shortened list.
 */
#include "game/scenes/frontend/SceneEvents_96.h"

#include <algorithm>
#include <cstdio>

#include "engine/utils/Utils.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts {

void SceneEvents_96::init()
{
    unpause();
    setGameAttribute(progress::TotalNeko, 0);
    progress::append(progress::GameList, "Cats Stolen");
    runLater(CLOSING_MS, [] { saveGame(progress::SaveFile, [](bool) { exitGame(); }); });
    if (auto flags = progress::list(progress::GameList))
        for (int n = 1; n <= CATS; ++n) {
            char flag[16];
            // Two padded digits give Neko01 to Neko60.
            std::snprintf(flag, sizeof flag, "Neko%02d", n);
            auto it = std::find_if(flags->begin(), flags->end(),
                                   [&flag](const fw::Dynamic& e) { return sameAs(e, flag); });
            // Erasing invalidates the iterator, so the next flag is searched for afresh.
            if (it != flags->end()) flags->erase(it);
        }
    runPeriodically(NOISE_MS, [this] {
        if (wrapperEnabled()) loopSound(getSound(NOISE));
    });
}

const fw::ClassInfo& SceneEvents_96::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_96").attribute("Can Quit?", BR_MEMBER(_CanQuit)).build();
    return info;
}

} // namespace scripts
