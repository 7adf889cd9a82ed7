/*
 * Turns a folder of XML sources into the game's data files. read() loads the sources and hands
 * each top-level element to take(), which checks its ID, fills in what it leaves out and files it
 * by kind; write() then builds the scenes, plans the atlases and saves everything. The collected
 * nodes are handles into documents this class keeps, so the sets of nodes and the documents live
 * and die together. write() needs a read() that succeeded, and it changes the resource nodes in
 * place when atlases are assigned.
 */
#include "content/tool/ContentSet.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "content/tool/GridScene.h"
#include "tools/assetgen/GenFiles.h"
#include "tools/assetgen/TileArt.h"

namespace fs = std::filesystem;

namespace content {

namespace {

constexpr const char* kResourceTags[] = {"sprite", "actor", "sound", "music", "font", "tileset", "background"};

bool isResource(const std::string& tag)
{
    return std::find(std::begin(kResourceTags), std::end(kResourceTags), tag) != std::end(kResourceTags);
}

// Indented one level, since the result goes inside a root element written by document().
std::string print(pugi::xml_node node)
{
    std::ostringstream s;
    node.print(s, "  ", pugi::format_indent, pugi::encoding_utf8, 1);
    return s.str();
}

std::string document(const char* root, const std::vector<pugi::xml_node>& children)
{
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" << root << ">\n";
    for (pugi::xml_node c : children) s << print(c);
    s << "</" << root << ">\n";
    return s.str();
}

// Empty elements every scene description has; a source may leave them out.
constexpr const char* kSceneParts[] = {"actors",  "snippets", "joints", "regions",
                                       "terrainRegions", "terrain", "layers"};

// An attribute that is present is kept even when its value is empty.
void setDefault(pugi::xml_node n, const char* name, const std::string& value)
{
    if (!n.attribute(name)) n.append_attribute(name) = value.c_str();
}

// Fills in what a sprite's animations leave out: sheet size, layout,
// origin, durations and looping, and the sprite's <shapes> in every
// animation that has no shapes of its own.
void completeSprite(pugi::xml_node sprite)
{
    // The sprite's size is that of one frame, not of the sheet.
    const int w = sprite.attribute("width").as_int(), h = sprite.attribute("height").as_int();
    pugi::xml_node shapes = sprite.child("shapes");
    for (pugi::xml_node anim : sprite.children("anim")) {
        // A missing or zero frame count is taken as one, so the values derived from it below are
        // never zero.
        const int frames = std::max(1, anim.attribute("numframes").as_int(1));
        setDefault(anim, "numframes", std::to_string(frames));
        // The order matters: the sheet's size is worked out from across and down, so these are
        // filled in first. A 32 x 48 sprite with 4 frames and nothing else given gets across 4,
        // down 1, width 128, height 48 and its origin at 16, 24.
        setDefault(anim, "across", std::to_string(frames));
        setDefault(anim, "down", "1");
        setDefault(anim, "width", std::to_string(w * anim.attribute("across").as_int(1)));
        setDefault(anim, "height", std::to_string(h * anim.attribute("down").as_int(1)));
        setDefault(anim, "originx", std::to_string(w / 2.0));
        setDefault(anim, "originy", std::to_string(h / 2.0));
        setDefault(anim, "loop", "true");
        setDefault(anim, "sync", "false");
        // Each frame gets 100: three frames give "100,100,100".
        if (!anim.attribute("durations")) {
            std::string durations;
            for (int i = 0; i < frames; ++i) durations += (i ? ",100" : "100");
            anim.append_attribute("durations") = durations.c_str();
        }
        // An animation with any child of its own is left as it is. The shared shapes are copied
        // into each of the others, so they can be removed from the sprite only after the loop.
        if (shapes && !anim.first_child())
            for (pugi::xml_node shape : shapes.children()) anim.append_copy(shape);
    }
    if (shapes) sprite.remove_child(shapes);
}

} // namespace

// Records which file gave an ID. The space is part of the key, so scene 12 and resource 12 do not
// clash, but a sprite and a sound both numbered 12 do, as both are resources. The first file stays
// on record, and write() looks up a scene's file here.
bool ContentSet::claim(const std::string& space, const std::string& id, const fs::path& file)
{
    const std::string key = space + ":" + id;
    auto [it, fresh] = claimed_.emplace(key, file);
    if (!fresh) {
        std::fprintf(stderr, "%s: %s %s is already given by %s\n", file.c_str(), space.c_str(), id.c_str(),
                     it->second.c_str());
        return false;
    }
    return true;
}

bool ContentSet::take(const fs::path& file, pugi::xml_node c)
{
    const std::string tag = c.name();
    const std::string id = c.attribute("id").value();
    if (tag == "behavior") {
        if (!claim("behaviour", id, file)) return false;
        behaviors_.push_back(c);
    } else if (isResource(tag)) {
        if (id.empty()) {
            std::fprintf(stderr, "%s: a <%s> without an id\n", file.c_str(), tag.c_str());
            return false;
        }
        if (!claim("resource", id, file)) return false;
        // AtlasPlan::assign() sets the value of this attribute, and pugixml ignores a set on an
        // attribute that does not exist, so one has to be there.
        if (!c.attribute("atlasID")) c.append_attribute("atlasID") = 0;
        if (tag == "sprite") completeSprite(c);
        if (tag == "tileset") {
            if (!c.child("tile")) assetgen::TileArt::complete(c);
            tilesets_.push_back(c);
        }
        if (tag == "actor" && !c.child("snippets")) c.append_child("snippets");
        (tag == "sprite" ? sprites_ : otherResources_).push_back(c);
        // The lists by kind hold the same nodes again; what is written to resources.xml comes from
        // sprites_ and otherResources_.
        if (tag == "sound" || tag == "music") sounds_.push_back(c);
        if (tag == "font") fonts_.push_back(c);
        if (tag == "background") backgrounds_.push_back(c);
    } else if (tag == "group") {
        if (!claim("group", id, file)) return false;
        groups_.push_back(c);
    } else if (tag == "legend") {
        // A fixed text in place of an ID lets the whole content have just one legend.
        if (!claim("legend", "(the grids' shared legend)", file)) return false;
        legend_ = c;
        legendFile_ = file;
    } else if (tag == "atlas" || tag == "scripted") {
        if (!atlasPlan_.take(file, c)) return false;
    } else if (tag == "cgroup") {
        cgroups_.push_back(c);
    } else if (tag == "attributes") {
        // Each attribute is claimed by name, so several files can add to the game's attributes as
        // long as no name comes twice. Comments between them are skipped.
        for (pugi::xml_node a : c.children())
            if (a.type() == pugi::node_element) {
                if (!claim("game attribute", a.attribute("name").value(), file)) return false;
                attributes_.push_back(a);
            }
    } else if (tag == "scene") {
        // claim() prints its own message, so one is printed here only for the empty ID, which
        // never reaches it.
        if (id.empty() || !claim("scene", id, file)) {
            if (id.empty()) std::fprintf(stderr, "%s: a <scene> without an id\n", file.c_str());
            return false;
        }
        scenes_.push_back(c);
    } else {
        std::fprintf(stderr, "%s: <%s> is no kind of content\n", file.c_str(), tag.c_str());
        return false;
    }
    return true;
}

// Stops at the first fault. The set is then only partly filled, with nodes whose document may be
// gone, and must not be written.
bool ContentSet::read(const fs::path& folder)
{
    const fs::path gameFile = folder / "game.xml";
    if (pugi::xml_parse_result r = game_.load_file(gameFile.c_str()); !r) {
        std::fprintf(stderr, "%s: %s\n", gameFile.c_str(), r.description());
        return false;
    }
    std::set<fs::path> sources; // sorted: the same data from the same sources
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const fs::path rel = fs::relative(e.path(), folder);
        // Only the game.xml at the top is left out, as it is loaded above; one in a subfolder is
        // read as content. The top-level tool folder is skipped whole.
        if (!e.is_regular_file() || e.path().extension() != ".xml" || rel == "game.xml" || *rel.begin() == "tool")
            continue;
        sources.insert(e.path());
    }
    for (const fs::path& file : sources) {
        // Held on the heap because the nodes taken from it point into it: moving the pointer into
        // docs_ leaves the document where it is.
        auto doc = std::make_unique<pugi::xml_document>();
        if (pugi::xml_parse_result r = doc->load_file(file.c_str()); !r) {
            std::fprintf(stderr, "%s: %s at byte %td\n", file.c_str(), r.description(), r.offset);
            return false;
        }
        pugi::xml_node root = doc->document_element();
        if (std::string(root.name()) != "content") {
            std::fprintf(stderr, "%s: the root element must be <content>\n", file.c_str());
            return false;
        }
        for (pugi::xml_node c : root.children())
            if (c.type() == pugi::node_element && !take(file, c)) return false;
        docs_.push_back(std::move(doc));
    }
    return true;
}

bool ContentSet::write(const fs::path& work, std::map<std::string, fs::path>& files)
{
    // Resources: sprites before the actor types that name them.
    std::vector<pugi::xml_node> resources = sprites_;
    resources.insert(resources.end(), otherResources_.begin(), otherResources_.end());

    // What grid scenes look up: tilesets, and the size and group of each actor type.
    Catalogue catalogue;
    // The grid scenes name tilesets and actor types by ID, so these tables have to be ready before
    // the first scene is built.
    for (pugi::xml_node t : tilesets_) catalogue.tilesets[t.attribute("id").as_int()] = t;
    std::map<int, std::pair<int, int>> spriteSizes;
    std::set<int> solidSprites; // with a shape that is no sensor (or with no shapes: the engine's box)
    std::set<int> figures; // sprites drawn as a silhouette
    for (pugi::xml_node s : sprites_) {
        if (s.attribute("figure") || s.select_node("anim[@figure]"))
            figures.insert(s.attribute("id").as_int());
        spriteSizes[s.attribute("id").as_int()] = {s.attribute("width").as_int(), s.attribute("height").as_int()};
        bool shaped = false, solid = false;
        for (pugi::xpath_node p : s.select_nodes(".//shapes/*")) {
            shaped = true;
            solid |= std::string(p.node().attribute("sensor").value()) != "true";
        }
        if (solid || !shaped) solidSprites.insert(s.attribute("id").as_int());
    }
    std::map<int, ActorKind> kinds;
    for (pugi::xml_node r : otherResources_) {
        if (std::string(r.name()) != "actor") continue;
        const int id = r.attribute("id").as_int();
        kinds[id] = {r.attribute("name").value(), r.attribute("gid").as_int(), figures.count(r.attribute("sprite").as_int()) > 0};
        catalogue.actorGroups[id] = r.attribute("gid").as_int();
        auto size = spriteSizes.find(r.attribute("sprite").as_int());
        // A type whose sprite is unknown gets no size in the catalogue, though its group is still
        // listed.
        if (size != spriteSizes.end()) catalogue.actorSizes[id] = size->second;
        if (size != spriteSizes.end()) kinds[id].width = size->second.first;
        if (solidSprites.count(r.attribute("sprite").as_int()) && r.attribute("physicsMode").as_int() != 2) {
            catalogue.solidTypes.insert(id);
            kinds[id].solid = true;
        }
    }

    // One description per scene, built before the atlases are planned from what they draw.
    gridScenes_ = tilesPlaced_ = 0;
    counts_.clear();
    std::vector<std::unique_ptr<pugi::xml_document>> sceneDocs;
    // Given its full size at once: sceneData keeps pointers to the elements, which a growing
    // vector would leave dangling.
    std::vector<std::vector<uint8_t>> sceneLayers(scenes_.size());
    std::vector<AtlasPlan::SceneData> sceneData;
    bool faulty = false;
    for (size_t i = 0; i < scenes_.size(); ++i) {
        pugi::xml_node s = scenes_[i];
        const std::string id = s.attribute("id").value();
        auto scene = std::make_unique<pugi::xml_document>();
        // Works on a copy, so the source keeps its ID and name for the scene list below, and the
        // element as it was given.
        pugi::xml_node copy = scene->append_copy(s);
        copy.remove_attribute("id");
        copy.remove_attribute("name");
        const fs::path& file = claimed_.at("scene:" + id);
        if (GridScene::hasGrids(copy)) {
            int tiles = 0;
            GridLayout layout;
            if (!GridScene::build(copy, s, file, legend_, legendFile_, catalogue, sceneLayers[i], tiles, &layout)) {
                faulty = true; // the other scenes' faults are reported too
                continue;
            }
            counts_.push_back(ContentTable::count(s.attribute("id").as_int(), s.attribute("name").value(), copy, layout, kinds));
            ++gridScenes_;
            tilesPlaced_ += tiles;
        }
        // Comes after the grids are built, so a part is added empty only if neither the source nor
        // the grids supplied it.
        for (const char* p : kSceneParts)
            if (!copy.child(p)) copy.append_child(p);
        // Whether the atlases are the scene's own is asked of the source node. The copy's handle
        // stays good when its document moves into sceneDocs, as only the pointer moves.
        sceneData.push_back({s.attribute("id").as_int(), file, copy, &sceneLayers[i], bool(s.child("atlases"))});
        sceneDocs.push_back(std::move(scene));
    }
    // A faulty scene has no entry in sceneDocs, so going on would pair scenes with the wrong
    // documents. Past this point sceneDocs[i] belongs to scenes_[i].
    if (faulty) return false;

    // The game description with the gathered groups, collisions, attributes and the atlases.
    pugi::xml_document game;
    // A copy again, so what is gathered here does not pile up in game_.
    game.reset(game_);
    pugi::xml_node root = game.document_element();
    // Finds the named part of the game description or adds an empty one, so game.xml may leave it
    // out.
    auto part = [&root](const char* name) {
        pugi::xml_node n = root.child(name);
        return n ? n : root.append_child(name);
    };
    pugi::xml_node groups = part("groups"), cgroups = part("cgroups"), attributes = part("attributes");
    for (pugi::xml_node g : groups_) groups.append_copy(g);
    for (pugi::xml_node g : cgroups_) cgroups.append_copy(g);
    for (pugi::xml_node a : attributes_) attributes.append_copy(a);
    // Has to come before any saving: it sets the resources' atlas IDs, fills the game's atlases
    // and gives the scene copies theirs.
    if (!atlasPlan_.assign(resources, sceneData, part("atlases"))) return false;
    std::ostringstream gameText;
    game.save(gameText, "  ");
    // The first save that fails ends the write; files saved before it remain.
    if (!assetgen::saveText(document("behaviors", behaviors_), work, "assets/data/behaviors.xml", files) ||
        !assetgen::saveText(document("resources", resources), work, "assets/data/resources.xml", files) ||
        !assetgen::saveText(gameText.str(), work, "assets/data/game.xml", files))
        return false;

    // The scene files, and the scene list of the content's own scenes.
    std::ostringstream list;
    list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<scenes>\n";
    // Scenes are listed in the order they were read: by sorted source path, then by place in the
    // file.
    for (size_t i = 0; i < scenes_.size(); ++i) {
        pugi::xml_node s = scenes_[i];
        const std::string id = s.attribute("id").value();
        list << "  <scene id=\"" << id << "\" name=\"" << s.attribute("name").value() << "\"/>\n";
        std::ostringstream text;
        sceneDocs[i]->save(text, "  ");
        // Every scene gets a .scn file too. For a scene without grids its layer bytes are empty,
        // and so is the file.
        if (!assetgen::saveText(text.str(), work, "assets/data/scene-" + id + ".xml", files) ||
            !assetgen::saveText(std::string(sceneLayers[i].begin(), sceneLayers[i].end()), work,
                                "assets/data/scene-" + id + ".scn", files))
            return false;
    }
    list << "</scenes>\n";
    return assetgen::saveText(list.str(), work, "assets/data/scenes.xml", files);
}

} // namespace content
