/*
 * Copies the game's asset list and scene list entry by entry, in list order, into the placeholder
 * maker's own structs; each call builds a new vector that the caller owns.
 */
#include "content/tool/GameLists.h"

#include "game/assets/AssetList.h"
#include "game/assets/SceneList.h"

namespace content {

std::vector<assetgen::Placeholders::File> GameLists::files()
{
    std::vector<assetgen::Placeholders::File> out;
    for (const scripts::AssetList::File& f : scripts::AssetList::files()) out.push_back({f.key, f.name, f.text});
    return out;
}

std::vector<assetgen::Placeholders::Scene> GameLists::scenes()
{
    std::vector<assetgen::Placeholders::Scene> out;
    for (const scripts::SceneList::Entry& e : scripts::SceneList::entries()) out.push_back({e.id, e.name});
    return out;
}

} // namespace content
