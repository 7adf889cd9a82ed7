#pragma once
// What the engine asks of the game's asset loader ("scripts.MyAssets"),
// which Data creates by class name at the first use of the game data.

#include "framework/rt/Dynamic.h"

namespace brisane {

class AssetLoader {
public:
    virtual ~AssetLoader() = default;
    // Fills the asset map (key to loaded bitmap or font description) with
    // the assets of the asset scale in use.
    virtual void loadResources(const fw::StringMapPtr& assets) = 0;
    // Fills the scene map (scene ID to scene name).
    virtual void loadScenes(const fw::IntMapPtr& scenes) = 0;
};

} // namespace brisane
