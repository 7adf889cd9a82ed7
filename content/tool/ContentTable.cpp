#include "content/tool/ContentTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <tuple>

namespace content {

namespace {

constexpr int kCoinTypes[] = {3301, 3302};
constexpr int kCat = 133, kTape = 208, kBone = 753, kCheckpoint = 3304;
constexpr int kHazardGroup = 9;
constexpr int kFightingGroup = 3, kCreatureGroup = 37, kNoWallPushGroup = 8;
constexpr int kPlayerTypes[] = {0, 608};
// What carries her up, though drawn as a creature (the mud riser).
constexpr int kLifts[] = {6704};

// The open levels in the order the map opens them (the road), then the
// temple: its entrance, hallway and rooms in the order of its doors.
const std::vector<int> kRoad = {1, 109, 12, 9, 82, 83, 15, 25, 27, 26, 87, 29, 4, 8, 22, 117, 118, 119, 120, 30, 21, 6, 36};
const std::vector<int> kTemple = {78, 47, 66, 67, 68, 69, 14, 70, 104, 90, 91, 81, 113, 115, 103};

bool isCreature(const ActorKind& k)
{
    return k.group == kFightingGroup || k.group == kCreatureGroup || (k.group == kNoWallPushGroup && k.figure);
}

std::string screens(double v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

} // namespace

const char* const ContentTable::BEGIN =
    "<!-- The content table, made by the content tool: regenerate it with `ninja -C build content_table`. -->";
const char* const ContentTable::END = "<!-- End of the content table. -->";

int SceneCounts::creatureCount() const
{
    int n = 0;
    for (const auto& [kind, count] : creatures) n += count;
    return n;
}

SceneCounts ContentTable::count(int id, const std::string& name, pugi::xml_node scene, const GridLayout& layout,
                                const std::map<int, ActorKind>& kinds)
{
    SceneCounts s;
    s.id = id;
    s.name = name;
    const int cols = layout.cols, rows = layout.rows;
    s.screensWide = double(cols * layout.tileWidth) / SCREEN_W;
    s.screensHigh = double(rows * layout.tileHeight) / SCREEN_H;
    auto cell = [&](int r, int c) { return layout.cells[size_t(r) * size_t(cols) + size_t(c)]; };
    auto sinks = [&](int r, int c) {
        return !layout.sinks.empty() && layout.sinks[size_t(r) * size_t(cols) + size_t(c)];
    };

    // Pits: runs of columns she falls down out of the scene (the bottom row
    // open) or into water or lava.
    int run = 0;
    for (int c = 0; c <= cols; ++c) {
        bool pit = false;
        if (c < cols && rows > 0) {
            pit = cell(rows - 1, c) == Reach::Cell::Open || cell(rows - 1, c) == Reach::Cell::Ledge;
            for (int r = 0; r < rows && !pit; ++r) pit = sinks(r, c);
        }
        if (pit) {
            ++run;
            continue;
        }
        if (run > 0) {
            ++s.pits;
            s.widestPit = std::max(s.widestPit, run);
        }
        run = 0;
    }
    // One-way ledges: runs of ledge cells along a row.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (cell(r, c) == Reach::Cell::Ledge && (c == 0 || cell(r, c - 1) != Reach::Cell::Ledge)) ++s.ledges;

    // The actors: hazards side by side in a row (a bed of spikes, a lava
    // pool's surface) count once.
    std::set<std::tuple<int, int, int>> hazardCells; // type, row, column
    for (pugi::xml_node a : scene.child("actors").children("actor")) {
        const int type = a.attribute("id").as_int();
        if (std::find(std::begin(kPlayerTypes), std::end(kPlayerTypes), type) != std::end(kPlayerTypes)) continue;
        if (std::find(std::begin(kCoinTypes), std::end(kCoinTypes), type) != std::end(kCoinTypes)) ++s.coins;
        s.cats += type == kCat;
        s.tapes += type == kTape;
        s.bones += type == kBone;
        s.checkpoints += type == kCheckpoint;
        auto kind = kinds.find(type);
        if (kind == kinds.end()) continue;
        if (kind->second.group == kHazardGroup) {
            const int col = int(std::floor(a.attribute("x").as_double() / layout.tileWidth));
            const int row = int(std::floor(a.attribute("y").as_double() / layout.tileHeight));
            hazardCells.insert({type, row, col});
        } else if (isCreature(kind->second) && std::find(std::begin(kLifts), std::end(kLifts), type) == std::end(kLifts)) {
            ++s.creatures[kind->second.name];
        }
    }
    for (const auto& [type, row, col] : hazardCells)
        if (!hazardCells.count({type, row, col - 1})) ++s.hazards;
    return s;
}

std::string ContentTable::print(std::vector<SceneCounts> scenes)
{
    auto rank = [](int id) {
        auto road = std::find(kRoad.begin(), kRoad.end(), id);
        if (road != kRoad.end()) return std::make_pair(0, int(road - kRoad.begin()));
        auto temple = std::find(kTemple.begin(), kTemple.end(), id);
        if (temple != kTemple.end()) return std::make_pair(1, int(temple - kTemple.begin()));
        return std::make_pair(2, id);
    };
    std::stable_sort(scenes.begin(), scenes.end(),
                     [&](const SceneCounts& a, const SceneCounts& b) { return rank(a.id) < rank(b.id); });
    std::ostringstream out;
    out << BEGIN << "\n\n"
        << "| ID | scene | screens | pits | widest | ledges | hazards | creatures | coins | cats/tapes/bones | "
           "checkpoints |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    int part = -1;
    static const char* const kParts[] = {"**the road**", "**the temple**", "**other scenes**"};
    for (const SceneCounts& s : scenes) {
        const int p = rank(s.id).first;
        if (p != part) {
            part = p;
            out << "| | " << kParts[p] << " | | | | | | | | | |\n";
        }
        std::string creatures = std::to_string(s.creatureCount());
        std::string sep = ": ";
        for (const auto& [kind, n] : s.creatures) {
            creatures += sep + kind + " " + std::to_string(n);
            sep = ", ";
        }
        out << "| " << s.id << " | " << s.name << " | " << screens(s.screensWide) << " x " << screens(s.screensHigh)
            << " | " << s.pits << " | " << s.widestPit << " | " << s.ledges << " | " << s.hazards << " | " << creatures
            << " | " << s.coins << " | " << s.cats << "/" << s.tapes << "/" << s.bones << " | " << s.checkpoints
            << " |\n";
    }
    out << "\n" << END << "\n";
    return out.str();
}

std::string ContentTable::find(const std::string& text)
{
    const size_t begin = text.find(BEGIN);
    if (begin == std::string::npos) return "";
    const size_t end = text.find(END, begin);
    if (end == std::string::npos) return "";
    size_t stop = end + std::string(END).size();
    if (stop < text.size() && text[stop] == '\n') ++stop;
    return text.substr(begin, stop - begin);
}

bool ContentTable::replace(std::string& text, const std::string& table)
{
    const std::string old = find(text);
    if (old.empty()) return false;
    text.replace(text.find(BEGIN), old.size(), table);
    return true;
}

} // namespace content
