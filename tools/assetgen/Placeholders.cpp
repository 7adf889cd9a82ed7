/*
 * Draws placeholder pictures, glyph pages and font descriptions for each scale folder, then merges
 * two scene lists into one. write runs these halves in that order and stops at the first that
 * fails. Both work through the caller's map of files: the game description, the existing scene
 * list and the paths already taken are looked up there, so those entries must be in it before the
 * call. listsText and readLists stand apart and carry the same two lists through XML.
 */
#include "tools/assetgen/Placeholders.h"
#include "tools/assetgen/GenFiles.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "framework/display/BitmapData.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

constexpr int kSide = 16;                  // picture side, game pixels
constexpr int kGlyphW = 4, kGlyphH = 6;    // font box, game pixels
constexpr int kFirstChar = 32, kLastChar = 126;
constexpr const char* kGameFile = "assets/data/game.xml";
constexpr const char* kSceneFile = "assets/data/scenes.xml";

} // namespace

std::set<std::string> Placeholders::scaleFolders(const std::map<std::string, fs::path>& files)
{
    std::set<std::string> out{"1x", "3x"};
    auto it = files.find(kGameFile);
    if (it == files.end()) return out;
    pugi::xml_document doc;
    if (!doc.load_file(it->second.c_str())) return out;
    // Just the exact text "true" enables a scale. Its name must begin with a number, since scaleOf
    // hands it to std::stod, which throws otherwise. A listed "1x" merges with the one already in
    // the set.
    for (pugi::xml_node s : doc.document_element().child("desktopScales").children("scale"))
        if (std::string(s.attribute("enabled").value()) == "true") out.insert(s.attribute("name").value());
    return out;
}

namespace {

// "1.5x" -> 1.5
double scaleOf(const std::string& folder) { return std::stod(folder); }

// A colour per key, so that neighbouring placeholders differ.
uint32_t colourOf(const std::string& key)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    // The mask caps each channel at 0x7F before 0x40 is added, so channels end up between 0x40 and
    // 0xBF and cannot carry into the next one.
    return 0xFF000000u | ((h & 0x7F7F7Fu) + 0x404040u);
}

// The shift halves all channels at once, and the mask drops the bit each one receives from its
// neighbour: 0xFFBF4081 gives 0xFF5F2040.
uint32_t darker(uint32_t argb) { return 0xFF000000u | ((argb >> 1) & 0x7F7F7Fu); }

fw::BitmapData square(const std::string& key, double scale)
{
    // Fractions are dropped, but not below one pixel: at 1.5 the side is 24 and the border 1.
    const int side = std::max(1, int(kSide * scale)), border = std::max(1, int(scale));
    const uint32_t fill = colourOf(key);
    fw::BitmapData b(side, side, true, darker(fill));
    b.fillRect({double(border), double(border), double(side - 2 * border), double(side - 2 * border)}, fill);
    return b;
}

// Glyph cells side by side, one game pixel apart.
fw::BitmapData fontPage(double scale)
{
    // At 1.5 a glyph is 6 by 9 pixels and the pitch 7, so the 95 cells make a page 665 wide.
    const int w = std::max(1, int(kGlyphW * scale)), h = std::max(1, int(kGlyphH * scale));
    const int pitch = w + std::max(1, int(scale));
    fw::BitmapData b(pitch * (kLastChar - kFirstChar + 1), h, true, 0);
    for (int c = kFirstChar + 1; c <= kLastChar; ++c)
        b.fillRect({double((c - kFirstChar) * pitch), 0, double(w), double(h)}, 0xFFFFFFFF);
    return b;
}

std::string fontDescription(const std::string& pageName, double scale)
{
    // These sizes must match those in fontPage, because the positions written below point into the
    // picture drawn there. Change both together.
    const int w = std::max(1, int(kGlyphW * scale)), h = std::max(1, int(kGlyphH * scale));
    const int pitch = w + std::max(1, int(scale));
    std::ostringstream s;
    s << "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Placeholder\" size=\"" << h << "\"/>\n"
      << "  <common lineHeight=\"" << h + std::max(1, int(scale)) << "\" base=\"" << h << "\" scaleW=\""
      << pitch * (kLastChar - kFirstChar + 1) << "\" scaleH=\"" << h << "\" pages=\"1\"/>\n"
      << "  <pages>\n    <page id=\"0\" file=\"" << pageName << "\"/>\n  </pages>\n"
      << "  <chars count=\"" << kLastChar - kFirstChar + 1 << "\">\n";
    // The space is listed too, although fontPage leaves its cell clear, so that it has an advance.
    // At 1.5 the "!" (33) gets x 7.
    for (int c = kFirstChar; c <= kLastChar; ++c)
        s << "    <char id=\"" << c << "\" x=\"" << (c - kFirstChar) * pitch << "\" y=\"0\" width=\"" << w
          << "\" height=\"" << h << "\" xoffset=\"0\" yoffset=\"0\" xadvance=\"" << pitch
          << "\" page=\"0\" chnl=\"15\"/>\n";
    s << "  </chars>\n</font>\n";
    return s.str();
}

bool writeAssets(const std::vector<Placeholders::File>& list, const fs::path& folder,
                 std::map<std::string, fs::path>& files)
{
    for (const std::string& scaleFolder : Placeholders::scaleFolders(files)) {
        const double scale = scaleOf(scaleFolder);
        const std::string dir = "assets/graphics/" + scaleFolder + "/";
        for (const Placeholders::File& f : list) {
            const std::string rel = dir + f.name;
            if (files.count(rel)) continue; // someone else's file
            // A description names its page by swapping its own extension for .png, so the list
            // must also hold that picture, under a name starting with "font-", for the glyph page
            // to be drawn.
            const bool ok = f.text ? saveText(fontDescription(fs::path(f.name).replace_extension(".png").string(),
                                                              scale),
                                              folder, rel, files)
                            : f.name.rfind("font-", 0) == 0 ? save(fontPage(scale), folder, rel, files)
                                                            : save(square(f.key, scale), folder, rel, files);
            if (!ok) return false;
        }
    }
    return true;
}

bool writeScenes(const std::vector<Placeholders::Scene>& scenes, const fs::path& folder,
                 std::map<std::string, fs::path>& files)
{
    pugi::xml_document own;
    auto it = files.find(kSceneFile);
    // A folder without a scene list is fine and adds nothing, but a list that does not parse stops
    // the run, so its scenes are not dropped unnoticed.
    if (it != files.end() && !own.load_file(it->second.c_str())) {
        std::fprintf(stderr, "%s: not a readable scene list\n", it->second.c_str());
        return false;
    }
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<scenes>\n";
    std::set<int> listed;
    for (const Placeholders::Scene& e : scenes) {
        s << "  <scene id=\"" << e.id << "\" name=\"" << e.name << "\"/>\n";
        listed.insert(e.id);
    }
    // On an equal ID the given scene wins: given 1 and 2 with own 2 and 3 yields 1, 2, 3. Own
    // scenes are copied as whole nodes, so further attributes and children survive.
    for (pugi::xml_node scene : own.document_element().children("scene"))
        if (!listed.count(scene.attribute("id").as_int())) {
            s << "  ";
            scene.print(s, "", pugi::format_raw);
            s << "\n";
        }
    s << "</scenes>\n";
    return saveText(s.str(), folder, kSceneFile, files);
}

} // namespace

std::string Placeholders::listsText(const std::vector<File>& list, const std::vector<Scene>& scenes)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("lists");
    for (const File& f : list) {
        pugi::xml_node n = root.append_child("file");
        n.append_attribute("key") = f.key.c_str();
        n.append_attribute("name") = f.name.c_str();
        n.append_attribute("text") = f.text;
    }
    for (const Scene& e : scenes) {
        pugi::xml_node n = root.append_child("scene");
        n.append_attribute("id") = e.id;
        n.append_attribute("name") = e.name.c_str();
    }
    std::ostringstream s;
    doc.save(s, "  ");
    return s.str();
}

bool Placeholders::readLists(const fs::path& file, std::vector<File>& list, std::vector<Scene>& scenes)
{
    pugi::xml_document doc;
    if (pugi::xml_parse_result r = doc.load_file(file.c_str()); !r || std::string(doc.document_element().name()) != "lists") {
        std::fprintf(stderr, "%s: not a readable asset and scene list (%s)\n", file.c_str(),
                     r ? "the root element must be <lists>" : r.description());
        return false;
    }
    // Appends to the caller's lists without clearing them, and only once the root has been
    // accepted. A missing attribute reads as empty text, false or 0.
    for (pugi::xml_node n : doc.document_element().children("file"))
        list.push_back({n.attribute("key").value(), n.attribute("name").value(), n.attribute("text").as_bool()});
    for (pugi::xml_node n : doc.document_element().children("scene"))
        scenes.push_back({n.attribute("id").as_int(), n.attribute("name").value()});
    return true;
}

bool Placeholders::write(const std::vector<File>& list, const std::vector<Scene>& scenes, const fs::path& folder,
                         std::map<std::string, fs::path>& files)
{
    // When an asset fails, the scene list is not written, and files already saved stay.
    return writeAssets(list, folder, files) && writeScenes(scenes, folder, files);
}

} // namespace assetgen
