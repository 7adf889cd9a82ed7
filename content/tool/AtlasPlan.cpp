/*
 * Gathers the areas and the lists of script-created actor types, then works out which pictures
 * each scene draws and spreads them over the atlases. The elements are taken one by one first and
 * only stored; assign() then does all the planning in one pass over the resources and scenes. It
 * goes from scenes to pictures, from pictures to areas and from areas to atlas members, and each
 * step needs the one before it complete. The results are written straight into the XML nodes
 * passed in, so the caller has to save them afterwards. Faults go to standard error with the file
 * they come from, and the first one ends the work.
 */
#include "content/tool/AtlasPlan.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace fs = std::filesystem;

namespace content {

namespace {

// "1,2,5" -> {1, 2, 5}; false on a piece that is no number.
bool numbers(const std::string& text, std::set<int>& out)
{
    // Adds to what the set already holds and does not clear it, which assign() relies on to start
    // from atlas 0. On false, the pieces before the bad one have already been added.
    std::stringstream s(text);
    std::string piece;
    while (std::getline(s, piece, ',')) {
        // Blank pieces are skipped, so the trailing comma in "3," is accepted, and an empty text
        // is a valid list of nothing.
        if (piece.find_first_not_of(" \t\n") == std::string::npos) continue;
        size_t used = 0;
        try {
            out.insert(std::stoi(piece, &used));
        } catch (const std::exception&) {
            return false;
        }
        // stoi stops at the first character that is no digit, so "12x" gives 12 with used = 2; the
        // rest has to be blank or the piece is refused.
        if (piece.find_first_not_of(" \t\n", used) != std::string::npos) return false;
    }
    return true;
}

// Joins the IDs for the error messages: {2, 5} becomes "2, 5".
std::string list(const std::set<int>& ids)
{
    std::string out;
    for (int id : ids) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}

// Big-endian and signed. The caller makes sure that four bytes are there from `at`.
int read32(const std::vector<uint8_t>& b, size_t at)
{
    return int32_t(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]));
}

} // namespace

bool AtlasPlan::take(const fs::path& file, pugi::xml_node e)
{
    const std::string tag = e.name();
    if (tag == "atlas") {
        Area a;
        // A missing or unreadable ID fails the test below. So does 0, which is kept for the
        // "Always" atlas that assign() writes itself.
        a.id = e.attribute("id").as_int(-1);
        a.name = e.attribute("name").value();
        a.file = file;
        if (a.id <= 0 || a.name.empty() || !numbers(e.attribute("scenes").value(), a.scenes)) {
            std::fprintf(stderr, "%s: <atlas id=\"%s\">: give an id from 1, a name and scenes=\"ID,ID...\"\n",
                         file.c_str(), e.attribute("id").value());
            return false;
        }
        for (const Area& other : areas_)
            if (other.id == a.id) {
                std::fprintf(stderr, "%s: atlas %d is already given by %s\n", file.c_str(), a.id, other.file.c_str());
                return false;
            }
        areas_.push_back(std::move(a));
        return true;
    }
    // <scripted scene= types=> or <scripted behavior= types=>
    const bool byBehaviour = bool(e.attribute("behavior"));
    // Holds a behaviour's ID when the element has a behavior attribute, otherwise a scene's; -1
    // stands for a missing one. Zero is a valid ID here, unlike an atlas's.
    const int scene = e.attribute(byBehaviour ? "behavior" : "scene").as_int(-1);
    std::set<int> types;
    if (scene < 0 || !numbers(e.attribute("types").value(), types)) {
        std::fprintf(stderr, "%s: <scripted scene=\"%s\">: give a scene or behaviour ID and types=\"ID,ID...\"\n",
                     file.c_str(), e.attribute(byBehaviour ? "behavior" : "scene").value());
        return false;
    }
    if (byBehaviour) {
        // emplace leaves the first entry in place, so the message can name the file that gave it.
        // The same holds for scenes below.
        if (auto [it, fresh] = behaviourFile_.emplace(scene, file); !fresh) {
            std::fprintf(stderr, "%s: what behaviour %d creates is already given by %s\n", file.c_str(), scene,
                         it->second.c_str());
            return false;
        }
        byBehaviour_[scene] = std::move(types);
        return true;
    }
    if (auto [it, fresh] = scriptedFile_.emplace(scene, file); !fresh) {
        std::fprintf(stderr, "%s: what scene %d's scripts create is already given by %s\n", file.c_str(), scene,
                     it->second.c_str());
        return false;
    }
    scripted_[scene] = std::move(types);
    return true;
}

// Reads just enough of the format to find the tileset IDs. Bytes whose lengths do not add up to
// the file's size give an empty set, not an error.
std::set<int> AtlasPlan::tilesetsOf(const std::vector<uint8_t>& b)
{
    // The lengths of the blocks come first: as many as make the file's size.
    std::set<int> out;
    // The number of blocks is not stored, so lengths are read until they account for every byte.
    // In a file of 32 bytes with blocks of 8 and 16, one length gives 4 + 8 = 12, too few; two
    // give 8 + 24 = 32, so there are two blocks.
    size_t count = 0, sum = 0;
    while (4 * (count + 1) <= b.size()) {
        sum += size_t(std::max(0, read32(b, 4 * count)));
        ++count;
        if (4 * count + sum == b.size()) break;
        if (4 * count + sum > b.size()) return out;
    }
    if (4 * count + sum != b.size()) return out;
    size_t at = 4 * count;
    for (size_t i = 0; i < count; ++i) {
        const size_t length = size_t(read32(b, 4 * i)), end = at + length;
        // The first 8 bytes of a block are skipped, then come records of 8 bytes with the tileset
        // ID in bytes 2 and 3. A block of 24 bytes thus has two records. A negative ID names no
        // tileset.
        for (size_t r = at + 8; r + 8 <= end; r += 8) {
            const int tileset = int16_t(uint16_t(b[r + 2] << 8 | b[r + 3]));
            if (tileset >= 0) out.insert(tileset);
        }
        at = end;
    }
    return out;
}

bool AtlasPlan::assign(const std::vector<pugi::xml_node>& resources, std::vector<SceneData>& scenes,
                       pugi::xml_node atlases)
{
    // The pictures, and the sprite of each actor type.
    std::map<int, pugi::xml_node> pictures; // resource ID -> sprite, background or tileset
    // Filled from the whole resource list before any scene is looked at, so the order of the
    // resources does not matter.
    std::map<int, int> spriteOf;            // actor type -> sprite
    std::set<int> always;                   // fonts and sounds
    std::map<int, std::set<int>> typeBehaviours; // actor type -> the behaviours it carries
    for (pugi::xml_node r : resources) {
        const std::string tag = r.name();
        const int id = r.attribute("id").as_int();
        if (tag == "sprite" || tag == "background" || tag == "tileset") pictures[id] = r;
        else if (tag == "actor") {
            spriteOf[id] = r.attribute("sprite").as_int(-1);
            for (pugi::xml_node snip : r.child("snippets").children("snip")) typeBehaviours[id].insert(snip.attribute("id").as_int(-1));
        }
        else if (tag == "font" || tag == "sound" || tag == "music") always.insert(id);
    }

    // Each scene's area.
    std::map<int, const Area*> areaOf;
    // A failed emplace means another area has the scene already: a repeat inside one area is
    // dropped by its set of scenes. The pointers into areas_ stay good because assign() adds no
    // area.
    for (const Area& a : areas_)
        for (int scene : a.scenes)
            if (auto [it, fresh] = areaOf.emplace(scene, &a); !fresh) {
                std::fprintf(stderr, "%s: scene %d is in atlas %d (%s) and in atlas %d (%s)\n", a.file.c_str(), scene,
                             it->second->id, it->second->name.c_str(), a.id, a.name.c_str());
                return false;
            }
    const Area* tests = nullptr;
    for (const Area& a : areas_)
        if (a.name == "Tests") tests = &a;

    // What each scene draws, and the areas each picture is drawn in.
    std::map<int, std::map<int, std::string>> drawn; // scene -> picture -> how
    std::map<int, std::set<int>> areasOf;             // picture -> areas (the tests' left out)
    for (SceneData& s : scenes) {
        auto area = areaOf.find(s.id);
        if (area == areaOf.end()) {
            std::fprintf(stderr, "%s: scene %d is in no atlas of the content's areas (content/atlases/areas.xml)\n",
                         s.file.c_str(), s.id);
            return false;
        }
        std::map<int, std::string>& what = drawn[s.id];
        // Notes the sprite of an actor type as drawn. emplace keeps the first reason found, so a
        // type both placed and created by a script is reported as placed. Types with no known
        // sprite are passed over.
        auto type = [&](int id, const char* how) {
            auto sprite = spriteOf.find(id);
            if (sprite != spriteOf.end() && pictures.count(sprite->second))
                what.emplace(sprite->second, "the sprite of actor type " + std::to_string(id) + " (" + how + ")");
        };
        // The behaviours of the scene, of its placed actors and of their types.
        std::set<int> behaviours;
        for (pugi::xml_node snip : s.scene.child("snippets").children("snip")) behaviours.insert(snip.attribute("id").as_int(-1));
        for (pugi::xml_node a : s.scene.child("actors").children("actor")) {
            const int id = a.attribute("id").as_int(-1);
            type(id, "placed");
            for (pugi::xml_node snip : a.child("snippets").children("snip")) behaviours.insert(snip.attribute("id").as_int(-1));
            if (auto it = typeBehaviours.find(id); it != typeBehaviours.end()) behaviours.insert(it->second.begin(), it->second.end());
        }
        if (auto it = scripted_.find(s.id); it != scripted_.end())
            for (int id : it->second) type(id, "created by its scripts");
        for (int b : behaviours)
            if (auto it = byBehaviour_.find(b); it != byBehaviour_.end())
                for (int id : it->second) type(id, ("created by behaviour " + std::to_string(b)).c_str());
        for (pugi::xml_node b : s.scene.child("layers").children("background"))
            if (pictures.count(b.attribute("rid").as_int(-1)))
                what.emplace(b.attribute("rid").as_int(), "the background of layer " + std::string(b.attribute("id").value()));
        // Tileset IDs that match no resource are ignored here.
        if (s.layers)
            for (int t : tilesetsOf(*s.layers))
                if (pictures.count(t)) what.emplace(t, "a tileset of its tile layers");
        // If the tests counted as an area, a picture drawn in three real areas and a test scene
        // would reach kAlwaysAreas and be loaded everywhere.
        if (area->second != tests)
            for (const auto& [picture, how] : what) areasOf[picture].insert(area->second->id);
    }

    // Members: Always, then the areas.
    std::map<int, std::set<int>> members;
    // With the limit at 4, a picture drawn in areas 1, 2, 3 and 5 moves to Always, while one drawn
    // in 2 and 5 becomes a member of both. Always has to be complete before the members are
    // filled, as they leave out what it holds.
    for (const auto& [picture, in] : areasOf)
        if (int(in.size()) >= kAlwaysAreas) always.insert(picture);
    for (const auto& [picture, in] : areasOf)
        if (!always.count(picture))
            for (int a : in) members[a].insert(picture);
    if (tests)
        for (const auto& [picture, node] : pictures)
            if (!always.count(picture)) members[tests->id].insert(picture);

    // Each resource's own atlas: 0 in Always, else the first area holding it
    // (a picture no scene draws is only the tests'); an actor type's is its
    // sprite's. Actor types belong to no atlas: their sprite's holds their pictures.
    std::map<int, int> atlasOf;
    // The map runs in rising atlas ID and emplace keeps the first, so a picture in atlases 2 and 5
    // gets 2.
    for (const auto& [atlas, ids] : members)
        for (int id : ids) atlasOf.emplace(id, atlas);
    for (int id : always) atlasOf[id] = 0;
    for (pugi::xml_node r : resources) {
        const int id = r.attribute("id").as_int();
        int atlas = 0;
        if (std::string(r.name()) == "actor") {
            // An actor type whose sprite is in no atlas gets 0.
            auto sprite = atlasOf.find(spriteOf[id]);
            atlas = sprite == atlasOf.end() ? 0 : sprite->second;
        } else if (auto it = atlasOf.find(id); it != atlasOf.end()) {
            atlas = it->second;
        } else if (pictures.count(id)) {
            atlas = tests ? tests->id : 0;
        }
        r.attribute("atlasID").set_value(atlas);
    }

    // Appends one <atlas>. Its member list ends in a comma, as in "4,7,".
    auto write = [&atlases](int id, const std::string& name, const std::set<int>& ids, bool all) {
        std::string text;
        for (int m : ids) text += std::to_string(m) + ",";
        pugi::xml_node a = atlases.append_child("atlas");
        a.append_attribute("id") = id;
        a.append_attribute("name") = name.c_str();
        a.append_attribute("members") = text.c_str();
        a.append_attribute("allScenes") = all ? "true" : "false";
    };
    // Drops any atlases the game description came with, so that the plan is the only source of
    // them.
    atlases.remove_children();
    write(0, "Always", always, true);
    // An area that draws nothing of its own is still written, with an empty member list, so that
    // scenes can name its ID.
    for (const Area& a : areas_) write(a.id, a.name, members[a.id], false);

    // Each scene's atlases, and the check that they hold all it draws.
    for (SceneData& s : scenes) {
        const Area* area = areaOf.at(s.id);
        pugi::xml_node own = s.scene.child("atlases");
        // A scene without atlases in its source gets its area's alone, replacing any the
        // description picked up.
        if (!s.ownAtlases) {
            if (own) s.scene.remove_child(own);
            own = s.scene.append_child("atlases");
            own.append_attribute("retainAtlases") = "false";
            own.append_attribute("members") = (std::to_string(area->id) + ",").c_str();
        }
        // Starts with 0 because Always is loaded in every scene without being named in its list.
        std::set<int> loaded{0};
        if (!numbers(own.attribute("members").value(), loaded)) {
            std::fprintf(stderr, "%s: scene %d: <atlases members=\"%s\"> is no list of atlas IDs\n", s.file.c_str(),
                         s.id, own.attribute("members").value());
            return false;
        }
        if (own.attribute("retainAtlases").as_bool()) continue; // keeps what the scene before it loaded
        // A scene given its area's atlas passes, as that atlas was built from what the scene
        // draws. The check is for lists given by a source: a picture held by atlases 2 and 5 is
        // refused in a scene that loads only 0 and 3.
        for (const auto& [picture, how] : drawn[s.id]) {
            bool held = always.count(picture) != 0;
            for (int a : loaded) held = held || members[a].count(picture);
            if (held) continue;
            std::set<int> in;
            for (const auto& [atlas, ids] : members)
                if (ids.count(picture)) in.insert(atlas);
            std::fprintf(stderr,
                         "%s: scene %d draws %s %d \"%s\", %s, which atlas %s holds, but loads only atlas %s\n",
                         s.file.c_str(), s.id, pictures.at(picture).name(), picture,
                         pictures.at(picture).attribute("name").value(), how.c_str(), list(in).c_str(),
                         list(loaded).c_str());
            return false;
        }
    }
    return true;
}

} // namespace content
