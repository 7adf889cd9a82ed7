#pragma once
// Reads "tileset" entries of the resource list into tilesets and their tiles.

#include "engine/io/AbstractReader.h"

namespace brisane {

class Tile;
class Tileset;

class TilesetReader : public AbstractReader {
    FW_CLASS_INFO
public:
    bool accepts(const std::string& type) const override { return type == "tileset"; }
    std::shared_ptr<Resource> read(int ID, int atlasID, const std::string& type, const std::string& name,
                                   const XmlAccess& xml) override;
    virtual std::shared_ptr<Tile> readTile(const XmlAccess& xml, Tileset& tileset);
};

} // namespace brisane
