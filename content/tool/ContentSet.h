#pragma once
// The game's content set, gathered from its many small source files into the
// data files the engine reads.
//
// Every .xml file under the content folder, except game.xml and the tool's
// own folder, has the root <content>; its children are sorted by tag:
//   <behavior>                       behaviors.xml
//   <sprite> <actor> <sound> <music> <font> <tileset> <background>
//                                    resources.xml (sprites first)
//   <group> <cgroup>                 game.xml <groups>, <cgroups>
//   <attributes>                     its children into game.xml <attributes>
//   <scene id=".." name="..">        scene-<id>.xml and scene-<id>.scn: its
//                                    tile layers when it is drawn with
//                                    grids (GridScene), otherwise empty
//   <legend>                         the grids' shared legend (one only)
//   <atlas> <scripted>               the areas' atlases (AtlasPlan)
// game.xml is the description's base; its <atlases> gets "Always" and one
// atlas per area, each scene loading its area's (AtlasPlan). A <tileset> without <tile> children is one of the
// standard tilesets (assetgen::TileArt), completed here. Two files giving the
// same resource, behaviour, group or scene ID is an error naming both.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "content/tool/AtlasPlan.h"
#include "content/tool/ContentTable.h"

namespace content {

class ContentSet {
public:
    // Reads every source file of `folder`. False, with the file and the
    // fault on standard error, when one is missing, malformed or clashes.
    bool read(const std::filesystem::path& folder);

    // Writes the data files under `work` and enters them in `files` (path
    // relative to the runnable folder -> file written).
    bool write(const std::filesystem::path& work, std::map<std::string, std::filesystem::path>& files);

    // Elements gathered so far, for the picture and sound generators.
    const std::vector<pugi::xml_node>& sprites() const { return sprites_; }
    const std::vector<pugi::xml_node>& sounds() const { return sounds_; }
    const std::vector<pugi::xml_node>& fonts() const { return fonts_; }
    const std::vector<pugi::xml_node>& tilesets() const { return tilesets_; }
    const std::vector<pugi::xml_node>& backgrounds() const { return backgrounds_; }

    // What write made: scenes, those drawn with grids and the tiles they place.
    int scenesWritten() const { return int(scenes_.size()); }
    int gridScenes() const { return gridScenes_; }
    int tilesPlaced() const { return tilesPlaced_; }

    // The content table of the scenes write made (ContentTable).
    std::string table() const { return ContentTable::print(counts_); }

private:
    bool take(const std::filesystem::path& file, pugi::xml_node child);
    bool claim(const std::string& space, const std::string& id, const std::filesystem::path& file);

    std::vector<std::unique_ptr<pugi::xml_document>> docs_; // keeps the gathered nodes alive
    pugi::xml_document game_;
    std::vector<pugi::xml_node> behaviors_, sprites_, otherResources_, sounds_, fonts_, tilesets_, backgrounds_, groups_, cgroups_,
        attributes_, scenes_;
    pugi::xml_node legend_;
    std::filesystem::path legendFile_;
    int gridScenes_ = 0, tilesPlaced_ = 0;
    std::vector<SceneCounts> counts_;
    std::map<std::string, std::filesystem::path> claimed_; // "space:id" -> file
    AtlasPlan atlasPlan_;
};

} // namespace content
