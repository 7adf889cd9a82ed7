#pragma once
// The largest level of a runnable folder drawn as grids: the scene whose
// tile layers (width / tilew x height / tileh cells, times its depth) hold
// the most cells, with its name from the scene list.

#include <filesystem>
#include <string>

#include <pugixml.hpp>

struct GridLevel {
    int id = -1;
    std::string name;
    long cells = 0;
};

// The name of scene `id` in the folder's scene list ("" when it has none).
inline std::string sceneName(const std::filesystem::path& folder, int id)
{
    pugi::xml_document list;
    if (id < 0 || !list.load_file((folder / "assets/data/scenes.xml").c_str())) return "";
    const pugi::xml_node scene =
        list.document_element().find_child_by_attribute("scene", "id", std::to_string(id).c_str());
    return scene.attribute("name").value();
}

// Scene `id` of the folder, with its name.
inline GridLevel namedLevel(const std::filesystem::path& folder, int id) { return {id, sceneName(folder, id), 0}; }

inline GridLevel largestGridLevel(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    GridLevel best;
    const fs::path data = folder / "assets/data";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data, ec)) {
        const std::string file = e.path().filename().string();
        if (file.rfind("scene-", 0) != 0 || e.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        if (!doc.load_file(e.path().c_str())) continue;
        const pugi::xml_node s = doc.document_element();
        const int tw = s.attribute("tilew").as_int(), th = s.attribute("tileh").as_int();
        if (s.attribute("depth").as_int() <= 0 || tw <= 0 || th <= 0) continue;
        const long cells = long(s.attribute("width").as_int() / tw) * (s.attribute("height").as_int() / th) *
                           s.attribute("depth").as_int();
        const int id = std::atoi(file.c_str() + 6);
        if (cells > best.cells || (cells == best.cells && id < best.id)) best = {id, "", cells};
    }
    best.name = sceneName(folder, best.id);
    return best;
}
