#include "engine/models/scene/Tileset.h"

#include "engine/models/scene/Tile.h"
#include "framework/rt/Reflect.h"

namespace brisane {

Tileset::Tileset(int ID, int atlasID, std::string name, int framesAcross, int framesDown, int tileWidth,
                 int tileHeight, std::vector<std::shared_ptr<Tile>> tiles)
    : Resource(ID, std::move(name), atlasID), framesAcross(framesAcross), framesDown(framesDown),
      tileWidth(tileWidth), tileHeight(tileHeight), tiles(std::move(tiles))
{
    if (isAtlasActive()) loadGraphics();
}

const fw::ClassInfo& Tileset::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Tileset>("com.brisane.models.scene.Tileset", &Resource::staticClassInfo())
            .field("framesAcross", &Tileset::framesAcross)
            .field("framesDown", &Tileset::framesDown)
            .field("tileWidth", &Tileset::tileWidth)
            .field("tileHeight", &Tileset::tileHeight)
            .build();
    return info;
}

} // namespace brisane
