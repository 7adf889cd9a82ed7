#pragma once
// The game's own asset list and scene list (game/assets/) in the terms of
// the placeholder maker.

#include <vector>

#include "tools/assetgen/Placeholders.h"

namespace content {

struct GameLists {
    static std::vector<assetgen::Placeholders::File> files();
    static std::vector<assetgen::Placeholders::Scene> scenes();
};

} // namespace content
