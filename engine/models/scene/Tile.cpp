#include "engine/models/scene/Tile.h"

#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tileset.h"
#include "framework/rt/Reflect.h"

namespace brisane {

Tile::Tile(int tileID, int collisionID, std::string metadata, int frameIndex, std::vector<int> durations,
           std::shared_ptr<AutotileFormat> autotileFormat, fw::IntMapPtr autotileMergeSet, Tileset* parent)
    : tileID(tileID), collisionID(collisionID), metadata(std::move(metadata)), frameIndex(frameIndex),
      parent(parent), durations(std::move(durations))
{
    const auto& atlases = GameModel::get()->atlases;
    auto atlas = parent ? atlases.find(parent->atlasID) : atlases.end();
    if (autotileFormat) {
        this->autotileFormat = std::move(autotileFormat);
        this->autotileMergeSet = std::move(autotileMergeSet);
        const int variants = this->autotileFormat->autotileArrayLength;
        autotiles.reserve(size_t(variants));
        for (int i = 0; i < variants; ++i)
            autotiles.push_back(std::make_shared<Tile>(this->tileID, this->collisionID, this->metadata,
                                                       this->frameIndex, this->durations, nullptr, nullptr, parent));
    }
    if (atlas != atlases.end() && atlas->second->active) loadGraphics();
    currFrame = 0;
    currTime = 0;
    updateSource = false;
}

const fw::ClassInfo& Tile::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Tile>("com.brisane.models.scene.Tile", &fw::Object::staticClassInfo())
                                          .field("tileID", &Tile::tileID)
                                          .field("collisionID", &Tile::collisionID)
                                          .field("metadata", &Tile::metadata)
                                          .field("frameIndex", &Tile::frameIndex)
                                          .field("currFrame", &Tile::currFrame)
                                          .field("currTime", &Tile::currTime)
                                          .field("updateSource", &Tile::updateSource)
                                          .build();
    return info;
}

} // namespace brisane
