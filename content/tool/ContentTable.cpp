/*
 * Measures built scenes and prints the results as Markdown. count reduces a scene's cells to flags
 * per column (falls, foothold, carried), joins neighbouring columns into pits and crossings, and
 * then tallies the placed actors. print sorts those counts by the two fixed scene lists, writes
 * the scene table and calls levels for the second, summed one. find and replace look for the same
 * two marker strings that print writes, so a printed table can be swapped for a newer one inside a
 * longer text.
 */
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

// The open levels in the order the map opens them (the road): a level is
// one scene or several, and House 02 has two ways down to one goal.
struct Level {
    const char* name;
    std::vector<int> scenes;
};
const std::vector<Level> kLevels = {
    {"Field 01", {1, 109}},         {"Field 02", {12}},          {"Forest 01", {9}},
    {"Forest 04", {82, 83}},        {"Forest 02", {15}},         {"House 02", {25, 26}},
    {"House 02 ALT", {27, 26}},     {"House Dungeon 01", {87}},  {"Cave 02", {29}},
    {"Sea 01", {4}},                {"Sea 02", {8}},             {"Volcano 02", {22}},
    {"Cave 01", {117, 118, 119, 120, 30}}, {"Volcano 01", {21}}, {"Mountain 01", {6}},
    {"Mountain 02", {36}},
};
// The temple: its entrance, hallway and rooms in the order of its doors.
const std::vector<int> kTemple = {78, 47, 66, 67, 68, 69, 14, 70, 104, 90, 91, 81, 113, 115, 103};

// What carries her over a pit besides the horizontal mover and the lifts:
// the Umibozu she rides out of the sea.
constexpr int kRiddenUmibozu = 8210;
// The groups of solid actors she stands on: terrain pieces (a one-way
// ledge, a wood block), boxes she pushes, platforms, puzzle blocks.
constexpr int kFootholdGroups[] = {1, 4, 10, 19};
// Creatures she stands on: the Jinmenju, a face in a tree that holds still to be stood on.
constexpr int kStoodOn[] = {409};

// Flattens kLevels into scene IDs and keeps the first place of a repeated one: House 02 gives 25,
// 26 and House 02 ALT gives 27, 26, so the order runs 25, 26, 27. It is built once, on the first
// call, and print uses the positions in it as sort keys.
const std::vector<int>& road()
{
    static const std::vector<int> order = [] {
        std::vector<int> out;
        for (const Level& l : kLevels)
            for (int id : l.scenes)
                if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
        return out;
    }();
    return order;
}

// The first two groups count outright; a type of the third needs a silhouette as well, so one
// without it is left out of the creatures.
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

// find looks for this exact text. After a change of wording, a table printed with the old marker
// is no longer found and replace returns false.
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
    // The product is made a double before the division, so the fraction survives: 11 rows of 32
    // pixels are 352 / 220 = 1.6 screens high.
    s.screensWide = double(cols * layout.tileWidth) / SCREEN_W;
    s.screensHigh = double(rows * layout.tileHeight) / SCREEN_H;
    auto cell = [&](int r, int c) { return layout.cells[size_t(r) * size_t(cols) + size_t(c)]; };
    // A layout may come without sinks; then no cell counts as water or lava.
    auto sinks = [&](int r, int c) {
        return !layout.sinks.empty() && layout.sinks[size_t(r) * size_t(cols) + size_t(c)];
    };

    // Where she falls down out of the scene (the bottom row open) or into
    // water or lava; where she can stand (a solid, sloped or ledge cell
    // with an open cell over it, or the top of a solid actor); and what
    // carries her across.
    auto cellCol = [&](double x) { return std::clamp(int(std::floor(x / layout.tileWidth)), 0, std::max(0, cols - 1)); };
    // The flags are per column, not per cell: a foothold at whatever height keeps its column out
    // of the pits.
    std::vector<bool> falls(size_t(cols), false), foothold(size_t(cols), false), carried(size_t(cols), false);
    for (int c = 0; c < cols && rows > 0; ++c) {
        // Only the bottom row decides a drop out of the scene, and a one-way ledge there counts as
        // open. The loop's rows > 0 keeps rows - 1 a valid row.
        falls[size_t(c)] = cell(rows - 1, c) == Reach::Cell::Open || cell(rows - 1, c) == Reach::Cell::Ledge;
        for (int r = 0; r < rows; ++r) {
            falls[size_t(c)] = falls[size_t(c)] || sinks(r, c);
            // Row 0 has no cell above it and so gives no foothold. Both cells must be free of
            // water and lava, or the bed of a pool would count as ground.
            if (r > 0 && cell(r, c) != Reach::Cell::Open && !sinks(r, c) && !sinks(r - 1, c) &&
                (cell(r - 1, c) == Reach::Cell::Open || cell(r - 1, c) == Reach::Cell::Ledge))
                foothold[size_t(c)] = true;
        }
    }
    // Both ends are pixels, x1 included, and are clamped to the grid, so an actor outside it marks
    // the edge column. With no columns cellCol gives 0, and the test against cols prevents the
    // write.
    auto mark = [&](std::vector<bool>& v, double x0, double x1) {
        for (int c = cellCol(x0); c <= cellCol(x1) && c < cols; ++c) v[size_t(c)] = true;
    };
    for (pugi::xml_node a : scene.child("actors").children("actor")) {
        const int type = a.attribute("id").as_int();
        auto kind = kinds.find(type);
        // An unknown type, or one whose sprite has no width, is taken as one pixel wide, so that x
        // + w - 1 never lies left of x.
        const double x = a.attribute("x").as_double(), w = kind != kinds.end() ? std::max(1, kind->second.width) : 1;
        pugi::xml_node mover = a.child("snippets").find_child_by_attribute("snip", "id", std::to_string(kHorizontalMover).c_str());
        // The order of the branches matters: a solid platform that has the mover is a carrier, not
        // a foothold, so the gap under its track stays a crossing.
        if (mover) {
            auto value = [&](const char* id) { return mover.find_child_by_attribute("value", "id", id).attribute("val"); };
            // A track end that is not given falls back to the actor's own x. With ends 320 and
            // 640, a width of 64 and tiles of 32, pixels 320 to 703 are marked, which are columns
            // 10 to 21.
            mark(carried, std::min({x, value("1").as_double(x), value("2").as_double(x)}),
                 std::max({x, value("1").as_double(x), value("2").as_double(x)}) + w - 1);
        } else if (kLiftTypes.count(type) || type == kRiddenUmibozu) {
            mark(carried, x, x + w - 1);
        } else if ((kind != kinds.end() && kind->second.solid &&
                    std::find(std::begin(kFootholdGroups), std::end(kFootholdGroups), kind->second.group) !=
                        std::end(kFootholdGroups)) ||
                   std::find(std::begin(kStoodOn), std::end(kStoodOn), type) != std::end(kStoodOn)) {
            mark(foothold, x, x + w - 1);
        }
    }
    // Pits: runs of columns she falls down without a foothold, jumped
    // across; crossings: such runs a carrier takes her over.
    int run = 0;
    // One carried column is enough to make the whole run a crossing: if columns 4 to 6 fall and
    // only 5 is carried, that is one crossing 3 wide.
    bool ridden = false;
    // Goes one step past the last column so that a run touching the right edge is closed too; the
    // test c < cols comes first and keeps that step from indexing the flags.
    for (int c = 0; c <= cols; ++c) {
        if (c < cols && falls[size_t(c)] && !foothold[size_t(c)]) {
            ++run;
            ridden = ridden || carried[size_t(c)];
            continue;
        }
        if (run > 0 && ridden) {
            ++s.crossings;
            s.widestCrossing = std::max(s.widestCrossing, run);
        } else if (run > 0) {
            ++s.pits;
            s.widestPit = std::max(s.widestPit, run);
        }
        run = 0;
        ridden = false;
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
        // The tallies above need only the type number, so they include types that kinds does not
        // know; hazards and creatures need the type's group.
        if (kind == kinds.end()) continue;
        if (kind->second.group == kHazardGroup) {
            // floor puts an actor left of the scene in column -1, where a plain cast would put it
            // in column 0 beside the real ones.
            const int col = int(std::floor(a.attribute("x").as_double() / layout.tileWidth));
            const int row = int(std::floor(a.attribute("y").as_double() / layout.tileHeight));
            hazardCells.insert({type, row, col});
        } else if (isCreature(kind->second) && !kLiftTypes.count(type)) { // the mud riser is drawn as one
            ++s.creatures[kind->second.name];
        }
    }
    // Counts only the left end of each run of one type in one row: spikes in columns 3, 4, 5 and 8
    // make 2 hazards. Several of a type in the same cell are one entry of the set.
    for (const auto& [type, row, col] : hazardCells)
        if (!hazardCells.count({type, row, col - 1})) ++s.hazards;
    return s;
}

// The sums of a level are dropped as soon as one of its scenes is missing. A scene that two levels
// share, such as 26, is added to both.
std::vector<LevelCounts> ContentTable::levels(const std::vector<SceneCounts>& scenes)
{
    std::vector<LevelCounts> out;
    for (const Level& l : kLevels) {
        LevelCounts level{l.name, l.scenes};
        bool whole = true;
        for (int id : l.scenes) {
            auto s = std::find_if(scenes.begin(), scenes.end(), [&](const SceneCounts& c) { return c.id == id; });
            if (s == scenes.end()) {
                whole = false;
                break;
            }
            level.screens += s->screensWide * s->screensHigh;
            level.widestPit = std::max(level.widestPit, s->widestPit);
            level.widestCrossing = std::max(level.widestCrossing, s->widestCrossing);
            level.creatures += s->creatureCount();
            level.hazards += s->hazards;
        }
        if (whole) out.push_back(level);
    }
    return out;
}

// Takes the scenes by value, so that sorting them leaves the caller's list as it was.
std::string ContentTable::print(std::vector<SceneCounts> scenes)
{
    // The sort key is the part of the table, then the place in it: scene 12 gives (0, 2), scene 78
    // gives (1, 0), and a scene in neither list gives 2 with its own ID.
    auto rank = [](int id) {
        // The local variable hides the function of the same name, hence the qualified calls.
        auto road = std::find(content::road().begin(), content::road().end(), id);
        if (road != content::road().end()) return std::make_pair(0, int(road - content::road().begin()));
        auto temple = std::find(kTemple.begin(), kTemple.end(), id);
        if (temple != kTemple.end()) return std::make_pair(1, int(temple - kTemple.begin()));
        return std::make_pair(2, id);
    };
    std::stable_sort(scenes.begin(), scenes.end(),
                     [&](const SceneCounts& a, const SceneCounts& b) { return rank(a.id) < rank(b.id); });
    std::ostringstream out;
    out << BEGIN << "\n\n"
        << "| ID | scene | screens | pits | widest | crossings | ledges | hazards | creatures | coins | "
           "cats/tapes/bones | checkpoints |\n"
        << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    // No part has this number, so the first scene writes a heading. This relies on the sort having
    // put each part's scenes together; a part without scenes gets no heading.
    int part = -1;
    static const char* const kParts[] = {"**the road**", "**the temple**", "**other scenes**"};
    for (const SceneCounts& s : scenes) {
        const int p = rank(s.id).first;
        if (p != part) {
            part = p;
            out << "| | " << kParts[p] << " | | | | | | | | | | |\n";
        }
        std::string creatures = std::to_string(s.creatureCount());
        // The first kind follows a colon and the later ones a comma, as in "5: A 3, B 2". Without
        // creatures the column is a plain 0.
        std::string sep = ": ";
        for (const auto& [kind, n] : s.creatures) {
            creatures += sep + kind + " " + std::to_string(n);
            sep = ", ";
        }
        out << "| " << s.id << " | " << s.name << " | " << screens(s.screensWide) << " x " << screens(s.screensHigh)
            << " | " << s.pits << " | " << s.widestPit << " | " << s.crossings << " (" << s.widestCrossing << ")"
            << " | " << s.ledges << " | " << s.hazards << " | " << creatures
            << " | " << s.coins << " | " << s.cats << "/" << s.tapes << "/" << s.bones << " | " << s.checkpoints
            << " |\n";
    }
    out << "\nThe road, level by level in the map's order (a level's scenes summed; "
           "its widest jump and crossing in cells):\n\n"
        << "| level | scenes | screens | widest jump | widest crossing | creatures | hazards | hazards per screen |\n"
        << "|---|---|---|---|---|---|---|---|\n";
    for (const LevelCounts& l : levels(scenes)) {
        std::string ids;
        for (int id : l.scenes) ids += (ids.empty() ? "" : ", ") + std::to_string(id);
        char density[16];
        std::snprintf(density, sizeof density, "%.2f", l.hazardsPerScreen());
        out << "| " << l.name << " | " << ids << " | " << screens(l.screens) << " | " << l.widestPit << " | "
            << l.widestCrossing << " | " << l.creatures << " | " << l.hazards << " | " << density << " |\n";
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
    // Takes in the newline after the end marker, because print writes one there too; otherwise
    // each replacement would leave one more blank line.
    size_t stop = end + std::string(END).size();
    if (stop < text.size() && text[stop] == '\n') ++stop;
    return text.substr(begin, stop - begin);
}

// Changes text in place, the first table only, and leaves it untouched when it returns false. The
// new table needs both markers itself if a later call is to find it.
bool ContentTable::replace(std::string& text, const std::string& table)
{
    const std::string old = find(text);
    if (old.empty()) return false;
    text.replace(text.find(BEGIN), old.size(), table);
    return true;
}

} // namespace content
