/*
 * Turns one tileset element into a Tileset whose tiles sit in a vector at the index of their ID.
 * read checks the sizes, makes the tileset without tiles, then has readTile build a tile from each
 * child element, which it stores or drops by its ID. The tileset comes first because each tile is
 * built with its address. Autotile formats are looked up in the GameModel, so they must be loaded
 * before, or the tiles end up without one.
 */
#include "engine/io/TilesetReader.h"

#include "engine/io/DataFileError.h"
#include "engine/models/GameModel.h"
#include "engine/models/scene/AutotileFormat.h"
#include "engine/models/scene/Tile.h"
#include "engine/models/scene/Tileset.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"

namespace brisane {

std::shared_ptr<Resource> TilesetReader::read(int ID, int atlasID, const std::string& /*type*/, const std::string& name,
                                              const XmlAccess& xml)
{
    int across = xml.attInt("across");
    int down = xml.attInt("down");
    int tw = xml.attInt("tw");
    int th = xml.attInt("th");
    // Security check: the sizes divide the picture into tiles.
    if (across <= 0 || tw <= 0 || th <= 0)
        throw DataFileError(xml.file(), "tileset " + std::to_string(ID) + " (" + name + ") has across " +
                                            std::to_string(across) + ", tile size " + std::to_string(tw) + " x " +
                                            std::to_string(th) + "; all must be above 0");
    auto tileset = std::make_shared<Tileset>(ID, atlasID, name, across, down, tw, th, std::vector<std::shared_ptr<Tile>>{});
    for (const XmlAccess& e : xml.elements()) {
        int tileID = e.attInt("id");
        std::shared_ptr<Tile> tile = readTile(e, *tileset);
        // A negative ID is dropped without a trace; cast to size_t below, -1 would become a huge
        // index.
        if (tileID < 0) continue;
        if (tileID > Tileset::MAX_TILE_ID) {
            fw::trace(fw::Pos{"TilesetReader", __LINE__},
                      e.file() + ": tileset " + std::to_string(ID) + ": tile ID " + std::to_string(tileID) +
                          " is past the largest tile ID " + std::to_string(Tileset::MAX_TILE_ID) + "; tile skipped");
            continue;
        }
        // IDs may come in any order and with gaps: 0 and then 5 give six entries, of which 1 to 4
        // stay null. A repeated ID replaces the earlier tile.
        if (size_t(tileID) >= tileset->tiles.size()) tileset->tiles.resize(size_t(tileID) + 1);
        tileset->tiles[size_t(tileID)] = tile;
    }
    tileset->setupTilesheet();
    return tileset;
}

std::shared_ptr<Tile> TilesetReader::readTile(const XmlAccess& xml, Tileset& tileset)
{
    int tileID = xml.attInt("id");
    int collisionID = xml.attInt("collision");
    std::string metadata = xml.att("data");
    int frameIndex = xml.attInt("frames");
    std::vector<int> durations;
    // An empty text splits into one empty piece, so an empty attribute gives a single duration of
    // 0, not an empty list.
    for (const std::string& d : XmlAccess::split(xml.att("durations"), ',')) durations.push_back(XmlAccess::toDuration(d));
    std::shared_ptr<AutotileFormat> format;
    if (xml.has("autotile")) {
        const auto& formats = GameModel::get()->autotileFormats;
        auto it = formats.find(xml.attInt("autotile"));
        if (it != formats.end()) format = it->second;
    }
    // Stays null without the attribute. With it, each ID maps to itself, so the map serves as a
    // set: "3,5" gives 3 to 3 and 5 to 5.
    fw::IntMapPtr mergeSet;
    if (xml.has("autotileMerge")) {
        mergeSet = fw::newIntMap();
        for (const std::string& m : XmlAccess::split(xml.att("autotileMerge"), ',')) {
            int id = XmlAccess::toInt(m);
            mergeSet->set(id, id);
        }
    }
    return std::make_shared<Tile>(tileID, collisionID, metadata, frameIndex, std::move(durations), format, mergeSet,
                                  &tileset);
}

const fw::ClassInfo& TilesetReader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<TilesetReader>("com.brisane.io.TilesetReader", &fw::Object::staticClassInfo())
            .ctor()
            .method("accepts", &TilesetReader::accepts)
            .build();
    return info;
}

} // namespace brisane
