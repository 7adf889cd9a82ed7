#pragma once
// Which atlas holds which picture, so that a scene holds only the pictures it
// draws. The content names its areas (content/atlases/areas.xml):
//   <atlas id="3" name="Forests" scenes="9,15,82,83"/>
// every scene in exactly one of them, and what the scenes' scripts create by
// type (content/atlases/scripted.xml):
//   <scripted scene="8" types="733,1245"/>     the scene's own scripts
//   <scripted behavior="75" types="791,799"/>  a behaviour's, in every scene it
//                                              is attached to (the scene, a
//                                              placed actor or its type)
// A picture (sprite, background, tileset) goes to the atlas of every area
// whose scenes draw it: the sprites of the actor types a scene places or its
// scripts create, the backgrounds of its layers and the tilesets of its tile
// layers. A picture drawn in the scenes of `kAlwaysAreas` areas or more, the
// fonts and the sounds go to atlas 0, "Always", loaded in every scene; the
// atlas whose name is "Tests" (the test scenes') holds every picture. Each
// scene loads its area's atlas, unless its source gives its own <atlases>;
// a scene that draws a picture none of its atlases holds is refused.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace content {

class AtlasPlan {
public:
    static constexpr int kAlwaysAreas = 4;

    // One scene's description as written (after its grids are built) and
    // the bytes of its tile layers.
    struct SceneData {
        int id = 0;
        std::filesystem::path file;
        pugi::xml_node scene;
        const std::vector<uint8_t>* layers = nullptr;
        bool ownAtlases = false; // its source gives <atlases>
    };

    // Takes an <atlas> or <scripted> element of the content; false, with the
    // file and the fault on standard error, when it is malformed.
    bool take(const std::filesystem::path& file, pugi::xml_node element);

    // Assigns the pictures of `resources` to atlases (their "atlasID"
    // attributes), fills `atlases` (game.xml's <atlases>) and gives each
    // scene its <atlases>. False, naming the file and the fault, when a scene
    // is in no area or two, or draws a picture none of its atlases holds.
    bool assign(const std::vector<pugi::xml_node>& resources, std::vector<SceneData>& scenes, pugi::xml_node atlases);

    // The tilesets a scene's tile-layer bytes place (tools/assetgen/TileLayers' format).
    static std::set<int> tilesetsOf(const std::vector<uint8_t>& layers);

private:
    struct Area {
        int id = 0;
        std::string name;
        std::filesystem::path file;
        std::set<int> scenes;
    };
    std::vector<Area> areas_;
    std::map<int, std::set<int>> scripted_;      // scene -> actor types its scripts create
    std::map<int, std::filesystem::path> scriptedFile_; // scene -> where that is given
    std::map<int, std::set<int>> byBehaviour_;           // behaviour -> actor types it creates
    std::map<int, std::filesystem::path> behaviourFile_; // behaviour -> where that is given
};

} // namespace content
