/*
 * Turns a scene drawn as grids of characters into what the engine loads: encoded tile layers,
 * actor elements and terrain outlines. build makes one Builder per scene, and its run reads the
 * legends, checks the grids against each other and then resolves each character to a legend Entry,
 * which gives a tile, an actor or both. Aids written by hand or in a legend are gathered first, so
 * that generated ones can avoid them. checkReach then searches the finished cells from the
 * player's starts and refuses what she cannot get to. A fault is thrown as a Fault and ends in
 * build, which prints it and returns false.
 */
#include "content/tool/GridScene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "content/tool/Reach.h"
#include "tools/assetgen/TileArt.h"
#include "tools/assetgen/TileLayers.h"
#include "tools/assetgen/TileOutlines.h"

namespace fs = std::filesystem;

namespace content {

namespace {

using assetgen::TileArt;
using assetgen::TileLayers;
using assetgen::TileOutlines;

constexpr int kFirstGeneratedAid = 50000;
constexpr char kEmpty = '.';
constexpr int kPlayerType = 0;   // the player's actor type: where she starts
constexpr int kLedgeType = 8050; // the one-way ledge
constexpr int kSidewaysDoor = 2025, kWideSidewaysDoor = 1653;

// The outline shape of a tile's collision ID.
TileOutlines::Shape outlineOf(int collision)
{
    // A collision ID of 0 or more that is no slope is a full square. A negative one means that the
    // tile does not collide; Builder::tileset stores -1 for a tile that gives none.
    switch (collision) {
    case TileArt::SLOPE_UP: return TileOutlines::Shape::SlopeUp;
    case TileArt::SLOPE_DOWN: return TileOutlines::Shape::SlopeDown;
    case TileArt::GENTLE_UP_LOW: return TileOutlines::Shape::GentleUpLow;
    case TileArt::GENTLE_UP_HIGH: return TileOutlines::Shape::GentleUpHigh;
    case TileArt::GENTLE_DOWN_HIGH: return TileOutlines::Shape::GentleDownHigh;
    case TileArt::GENTLE_DOWN_LOW: return TileOutlines::Shape::GentleDownLow;
    default: return collision >= 0 ? TileOutlines::Shape::Square : TileOutlines::Shape::None;
    }
}
// A slope, steep or gentle, rising or falling to the right: she stands in its cell.
bool rising(TileOutlines::Shape s)
{
    return s == TileOutlines::Shape::SlopeUp || s == TileOutlines::Shape::GentleUpLow ||
           s == TileOutlines::Shape::GentleUpHigh;
}
bool falling(TileOutlines::Shape s)
{
    return s == TileOutlines::Shape::SlopeDown || s == TileOutlines::Shape::GentleDownHigh ||
           s == TileOutlines::Shape::GentleDownLow;
}

// A fault, with the file it is in.
struct Fault {
    // For a mistake in a legend entry this is the file the legend was read from, which may be the
    // shared one rather than the scene's.
    fs::path file;
    std::string what;
};

// The line of `file` that a byte offset lies on, counted from 1; 0 when unknown.
int lineOf(const fs::path& file, std::ptrdiff_t offset)
{
    // A grid without text keeps the offset -1 and ends here. Otherwise the file is read again on
    // each call, in binary so that carriage returns still count as bytes of the offset.
    if (offset < 0) return 0;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Also covers a file that cannot be opened: its text is empty, so an offset past 0 gives 0 and
    // the message goes without a line.
    if (size_t(offset) > text.size()) return 0;
    return 1 + int(std::count(text.begin(), text.begin() + offset, '\n'));
}

// A space or a tab would be invisible between quotes in a message, so they are named.
std::string quoted(char c) { return c == ' ' ? "' ' (a space)" : c == '\t' ? "a tab" : std::string("'") + c + "'"; }

// "1003-1013,1020" -> 1003 ... 1013, 1020.
std::vector<int> aidList(const std::string& text, const fs::path& file)
{
    std::vector<int> out;
    std::stringstream s(text);
    for (std::string part; std::getline(s, part, ',');) {
        // The search starts at the second character, so a leading minus sign is part of the number
        // and not taken for a range.
        const size_t dash = part.find('-', 1);
        char* end = nullptr;
        // In "1003-1013" this stops at the dash, and the next line's strtol moves end to the last
        // character read. For a single aid end stays as set here, so the check below catches
        // trailing letters in both forms.
        const long from = std::strtol(part.c_str(), &end, 10);
        const long to = dash == std::string::npos ? from : std::strtol(part.c_str() + dash + 1, &end, 10);
        // An empty part has to be tested by itself, since its end already points at the
        // terminator. A backward range such as "10-5" is refused, and the limit on the span keeps
        // a mistyped one from producing a huge list.
        if (part.empty() || *end != '\0' || to < from || to - from > 100000)
            throw Fault{file, "aids=\"" + text + "\": give aids and ranges such as \"1003-1013,1020\""};
        for (long a = from; a <= to; ++a) out.push_back(int(a));
    }
    return out;
}

// One legend entry.
struct Entry {
    char ch = 0;
    fs::path file; // where it is written
    bool own = false; // in the scene's own legend
    int tileset = -1; // -1: the legend's
    std::string tile; // a tile's name, or a family ("ground", "water", "lava"); "" for none
    // An actor entry:
    pugi::xml_node actor;
    int type = -1, aid = -1; // aid -1: a kind, placed as often as it appears
    std::vector<int> aids;   // the aids a kind's placements take, in reading order
    std::string place = "floor";
    // Pixels added by place after the cell and the place attribute have set the position.
    double dx = 0, dy = 0;
    bool apart = false; // reach="none": stands out of the player's reach on purpose
};

// reach="none" on a legend entry or an <actor>: it stands apart on purpose
// (scenery, an off-screen marker, a camera target, an actor a script moves
// in later), with the reason in a comment beside it.
bool standsApart(pugi::xml_node e, const fs::path& file)
{
    // Another value is a fault rather than a plain "no", so that a misspelt "none" is reported by
    // itself and not as an actor out of reach.
    const pugi::xml_attribute reach = e.attribute("reach");
    if (!reach) return false;
    if (std::string(reach.value()) != "none")
        throw Fault{file, "<actor char=\"" + std::string(e.attribute("char").value()) + "\" id=\"" +
                              e.attribute("id").value() + "\">: reach is \"none\" (out of the player's reach on "
                              "purpose) or not given, not \"" + reach.value() + "\""};
    return true;
}

// Adds one legend's entries to out and stops at the first bad one. An entry replaces an earlier
// one for the same character, so run reads the shared legend first and the scene's own after it.
void readLegend(pugi::xml_node legend, const fs::path& file, bool own, std::map<char, Entry>& out)
{
    for (pugi::xml_node e : legend.children()) {
        if (e.type() != pugi::node_element) continue;
        const std::string tag = e.name(), ch = e.attribute("char").value();
        if (tag != "tile" && tag != "actor")
            throw Fault{file, "a <legend> holds <tile> and <actor> entries, not <" + tag + ">"};
        // A character outside ASCII takes several bytes in UTF-8 and fails the size test. What
        // passes is a single byte, so a byte of a grid row is a column of the grid.
        if (ch.size() != 1 || ch[0] <= ' ' || ch[0] == kEmpty || (unsigned char)(ch[0]) > 126)
            throw Fault{file, "<" + tag + " char=\"" + ch +
                                  "\">: a legend character is one printable character other than '.' (an empty cell)"};
        Entry en;
        en.ch = ch[0];
        en.file = file;
        en.own = own;
        // -1 is resolved only when the tile is looked up, so a scene legend that names another
        // tileset also changes the shared entries that name none.
        en.tileset = e.attribute("tileset").as_int(-1);
        en.tile = e.attribute("tile").value();
        if (tag == "tile" && en.tile.empty()) throw Fault{file, "<tile char=\"" + ch + "\"> names no tile"};
        if (tag == "actor") {
            en.actor = e;
            if (!e.attribute("id")) throw Fault{file, "<actor char=\"" + ch + "\"> gives no actor type (id)"};
            en.type = e.attribute("id").as_int();
            if (e.attribute("aid") && e.attribute("aids"))
                throw Fault{file, "<actor char=\"" + ch + "\"> gives both aid (one named actor) and aids (a kind)"};
            if (e.attribute("aid")) en.aid = e.attribute("aid").as_int();
            if (e.attribute("aids")) en.aids = aidList(e.attribute("aids").value(), file);
            en.place = e.attribute("place") ? e.attribute("place").value() : "floor";
            // Both spellings are accepted, but place compares with only one.
            if (en.place == "center") en.place = "centre";
            if (en.place != "floor" && en.place != "centre" && en.place != "top")
                throw Fault{file, "<actor char=\"" + ch + "\">: place is \"floor\", \"centre\" or \"top\", not \"" +
                                      en.place + "\""};
            en.dx = e.attribute("dx").as_double();
            en.dy = e.attribute("dy").as_double();
            en.apart = standsApart(e, file);
        }
        out[en.ch] = en;
    }
}

// One grid: its layer, z order and rows of characters.
struct Grid {
    int layer = 0, z = 0;
    std::vector<std::string> rows;
    std::ptrdiff_t offset = -1; // of its text in the file
    int line = 0;               // of the file where its text starts; 0 when unknown
    int skipped = 0;            // lines of its text before the first row
};

// The rows of a grid's text: blank lines before and after dropped, the
// indentation all rows share removed, trailing blanks cut.
void readRows(pugi::xml_node grid, Grid& g)
{
    // The grid's text may follow a comment, so the first text or CDATA child is taken. Without one
    // the rows stay empty, and run refuses the grid.
    pugi::xml_node text = grid.first_child();
    while (text && text.type() != pugi::node_pcdata && text.type() != pugi::node_cdata) text = text.next_sibling();
    if (!text) return;
    g.offset = text.offset_debug();
    std::vector<std::string> lines;
    std::stringstream s(text.value());
    // Cutting the right end also removes carriage returns. A row padded with spaces becomes
    // shorter by them, so empty cells at the end of a row have to be written as dots.
    for (std::string line; std::getline(s, line);) {
        while (!line.empty() && std::isspace((unsigned char)(line.back()))) line.pop_back();
        lines.push_back(line);
    }
    size_t first = 0, last = lines.size();
    while (first < last && lines[first].empty()) ++first;
    while (last > first && lines[last - 1].empty()) --last;
    // Blank lines between rows do not count towards the shared indentation. They stay as empty
    // rows, which run then refuses for their length.
    size_t indent = std::string::npos;
    for (size_t i = first; i < last; ++i) {
        const std::string& l = lines[i];
        const size_t n = l.find_first_not_of(" \t");
        if (n != std::string::npos) indent = std::min(indent, n);
    }
    g.skipped = int(first);
    for (size_t i = first; i < last; ++i)
        g.rows.push_back(lines[i].size() > indent ? lines[i].substr(indent) : std::string());
}

// What a tileset's tiles are called, their IDs and collision shapes.
struct TilesetInfo {
    int id = -1, tw = 0, th = 0;
    std::map<std::string, int> byName; // data text -> tile ID
    std::map<int, int> collision;      // tile ID -> collision ID
};

// A cell's tile.
struct Placed {
    int tileset, tile, collision;
};

// Serves one scene and one call of run: the maps of aids and placements are not reset. It edits
// the scene in place and keeps only a reference to the catalogue, which must outlive it. A Fault
// thrown midway leaves the scene partly changed.
class Builder {
public:
    Builder(pugi::xml_node scene, const fs::path& file, const Catalogue& catalogue)
        : scene_(scene), file_(file), catalogue_(catalogue)
    {
    }

    void run(pugi::xml_node source, pugi::xml_node shared, const fs::path& sharedFile, std::vector<uint8_t>& scn,
             int& tiles, GridLayout* layout);

private:
    // Rows and columns count from 0 in the code and from 1 in the message; a column of -1 means
    // the whole row and is left out.
    std::string at(const Grid& g, int row, int col) const
    {
        std::string where = "grid of layer " + std::to_string(g.layer) + ", row " + std::to_string(row + 1);
        if (col >= 0) where += ", column " + std::to_string(col + 1);
        if (g.line > 0) where = "line " + std::to_string(g.line + g.skipped + row) + " (" + where + ")";
        return where;
    }
    const TilesetInfo& tileset(int id);
    // The tile of a cell whose entry names `name`, chosen among the family's
    // variants by the cell's neighbours.
    Placed tileOf(const Entry& e, const Grid& g, const std::vector<const Entry*>& cells, int row, int col);
    bool solidAt(const std::vector<const Entry*>& cells, int cols, int rows, int row, int col);
    void place(const Entry& e, const Grid& g, int row, int col);
    int nextFreeAid();
    // Refuses every placed actor the player cannot reach from her start.
    void checkReach(pugi::xml_node source, const std::vector<Reach::Cell>& cells, int cols, int rows);
    // The cells an actor's picture covers (past the grid's edge too).
    Reach::Box boxOf(pugi::xml_node actor) const;

    pugi::xml_node scene_;
    fs::path file_;
    const Catalogue& catalogue_;
    // Filled completely before the first cell is read, since cells and placements_ keep pointers
    // to its entries. A std::map does not move its entries, so the pointers stay good.
    std::map<char, Entry> legend_;
    int defaultTileset_ = -1;
    int tw_ = 32, th_ = 32;
    std::map<int, TilesetInfo> tilesets_;
    std::map<int, std::string> aids_; // aid -> who gives it, for clash messages
    std::map<char, std::vector<std::string>> placed_; // named and listed entries -> where they were placed
    // How many of an entry's listed aids are handed out, which is also the index of the next one.
    std::map<char, size_t> listUsed_;
    // Actors that place wrote with aid -1; run gives them their numbers after the last grid.
    std::vector<pugi::xml_node> generated_;
    // Every actor a grid placed, with its entry and cell, for the reach check.
    struct Placement {
        pugi::xml_node node;
        const Entry* entry;
        std::string where;
    };
    std::vector<Placement> placements_;
    pugi::xml_node actors_;
    int nextAid_ = kFirstGeneratedAid;
};

// Reads a tileset the first time it is named and keeps it in tilesets_, so the returned reference
// stays valid through later calls. It compares the tile size with the scene's, so run must have
// set tw_ and th_ before.
const TilesetInfo& Builder::tileset(int id)
{
    auto it = tilesets_.find(id);
    if (it != tilesets_.end()) return it->second;
    auto node = catalogue_.tilesets.find(id);
    if (node == catalogue_.tilesets.end()) throw Fault{file_, "the legend names tileset " + std::to_string(id) + ", which the content does not give"};
    TilesetInfo info;
    info.id = id;
    info.tw = node->second.attribute("tw").as_int();
    info.th = node->second.attribute("th").as_int();
    if (info.tw != tw_ || info.th != th_)
        throw Fault{file_, "the scene's tiles are " + std::to_string(tw_) + " x " + std::to_string(th_) + " but tileset " +
                               std::to_string(id) + " draws " + std::to_string(info.tw) + " x " + std::to_string(info.th)};
    // Each tile enters both maps, which is why collision.at cannot fail for an ID taken from
    // byName. Where two tiles share a name, the first keeps it.
    for (pugi::xml_node t : node->second.children("tile")) {
        info.byName.emplace(t.attribute("data").value(), t.attribute("id").as_int());
        info.collision[t.attribute("id").as_int()] = t.attribute("collision").as_int(-1);
    }
    return tilesets_[id] = info;
}

// Tells tileOf whether a neighbour closes off a side. An empty cell and one that holds only an
// actor are open. The legend's plain name is looked up, not the variant drawn there, so the answer
// does not depend on the order in which cells are resolved.
bool Builder::solidAt(const std::vector<const Entry*>& cells, int cols, int rows, int row, int col)
{
    // Because of this, ground running up to the edge of the scene shows no side or top there.
    if (row < 0 || col < 0 || row >= rows || col >= cols) return true; // outside counts as closed
    const Entry* e = cells[size_t(row) * size_t(cols) + size_t(col)];
    if (!e || e->tile.empty()) return false;
    const TilesetInfo& t = tileset(e->tileset < 0 ? defaultTileset_ : e->tileset);
    auto it = t.byName.find(e->tile);
    return it != t.byName.end() && t.collision.at(it->second) >= 0;
}

Placed Builder::tileOf(const Entry& e, const Grid& g, const std::vector<const Entry*>& cells, int row,
                                    int col)
{
    const int setID = e.tileset < 0 ? defaultTileset_ : e.tileset;
    if (setID < 0) throw Fault{e.file, "the legend gives no tileset for '" + std::string(1, e.ch) + "'"};
    const TilesetInfo& t = tileset(setID);
    const int cols = int(g.rows[0].size()), rows = int(g.rows.size());
    std::string name = e.tile;
    // Families: ground shows its top and open sides, water and lava their surface.
    if (name == "ground") {
        static const char* const kGround[] = {"ground", "ground-left", "ground-right", "ground-sides",
                                              "top",    "top-left",    "top-right",    "top-sides"};
        // An open top adds 4, an open left side 1 and an open right side 2, which is the order of
        // the names above. A cell open above and to the left gives 5, "top-left".
        const int variant = (solidAt(cells, cols, rows, row - 1, col) ? 0 : 4) +
                            (solidAt(cells, cols, rows, row, col - 1) ? 0 : 1) +
                            (solidAt(cells, cols, rows, row, col + 1) ? 0 : 2);
        // A tileset may lack some variants; the cell then keeps the plain ground tile.
        if (t.byName.count(kGround[variant])) name = kGround[variant];
    } else if (name == "water" || name == "lava") {
        // In the top row the cell is compared with itself, so the liquid counts as going on above
        // the scene and shows no surface. Below that, a cell under the same liquid keeps the plain
        // tile.
        const Entry* above = row > 0 ? cells[size_t(row - 1) * size_t(cols) + size_t(col)] : &e;
        const bool sameAbove = above && above->tile == e.tile && above->tileset == e.tileset;
        if (!sameAbove && t.byName.count(name + "-top")) name += "-top";
    }
    auto it = t.byName.find(name);
    if (it == t.byName.end())
        throw Fault{e.file, "'" + std::string(1, e.ch) + "' names the tile \"" + e.tile + "\", which tileset " +
                                std::to_string(setID) + " does not have"};
    return {setID, it->second, t.collision.at(it->second)};
}

// Correct only once aids_ holds every aid given by hand or in a legend, so run calls it after all
// grids. The number handed out is not entered in aids_; moving nextAid_ past it is what keeps it
// from being used again.
int Builder::nextFreeAid()
{
    while (aids_.count(nextAid_)) ++nextAid_;
    return nextAid_++;
}

// Writes one actor element for a cell: its position from the sprite's size, then its aid from the
// entry, then the attributes. It throws when the type has no known size or when the aid is used up
// or taken.
void Builder::place(const Entry& e, const Grid& g, int row, int col)
{
    const std::string where = at(g, row, col);
    auto size = catalogue_.actorSizes.find(e.type);
    if (size == catalogue_.actorSizes.end())
        throw Fault{file_, where + ": '" + std::string(1, e.ch) + "' places actor type " + std::to_string(e.type) +
                               ", which the content does not give with a sprite"};
    pugi::xml_node a = e.actor;
    // A scale that is not given is 1. The scaled size is used so that an enlarged actor is still
    // centred and still stands on the floor of its cell.
    const double w = size->second.first * a.attribute("sx").as_double(1),
                 h = size->second.second * a.attribute("sy").as_double(1);
    // Centres the picture in the cell's width, also when it is wider than the cell. With tiles of
    // 32 in column 3, a picture 20 wide starts at 96 + 6 = 102 and one 48 wide at 96 - 8 = 88.
    const double x = col * tw_ + std::floor((tw_ - w) / 2) + e.dx;
    const double top = row * th_;
    // "floor" lines up the picture's bottom with the cell's: in row 2 with tiles of 32, one 48
    // high starts at 64 + 32 - 48 = 48 and reaches up into row 1.
    const double y = (e.place == "floor" ? top + th_ - h : e.place == "centre" ? top + std::floor((th_ - h) / 2) : top) + e.dy;
    int aid;
    if (e.aid >= 0) {
        auto& seen = placed_[e.ch];
        if (!seen.empty())
            throw Fault{file_, where + ": '" + std::string(1, e.ch) + "' is the one actor " + std::to_string(e.aid) +
                                   ", already placed at " + seen.front()};
        seen.push_back(where);
        aid = e.aid;
    } else if (!e.aids.empty()) {
        // The aids are handed out grid by grid, each from top to bottom and left to right, so
        // moving a character in a grid can change which actor gets which aid. Too many placements
        // fail here, too few at the end of run.
        size_t& used = listUsed_[e.ch];
        placed_[e.ch].push_back(where);
        if (used >= e.aids.size())
            throw Fault{file_, where + ": '" + std::string(1, e.ch) + "' gives " + std::to_string(e.aids.size()) +
                                   " aids but is placed more often"};
        aid = e.aids[used++];
    } else {
        aid = -1; // generated once every named aid is known
    }
    if (aid >= 0) {
        // emplace leaves an aid that is already taken alone and returns who gave it, so the
        // message can name both. The scene's own actor elements were entered before the grids.
        auto [it, fresh] = aids_.emplace(aid, "'" + std::string(1, e.ch) + "' at " + where);
        if (!fresh)
            throw Fault{file_, "actor aid " + std::to_string(aid) + " is given twice: by " + it->second + " and by '" +
                                   std::string(1, e.ch) + "' at " + where};
    }
    pugi::xml_node out = actors_.append_child("actor");
    out.append_attribute("aid") = aid;
    out.append_attribute("x") = int(std::floor(x));
    out.append_attribute("y") = int(std::floor(y));
    for (const char* scale : {"sx", "sy"})
        if (a.attribute(scale)) out.append_attribute(scale) = a.attribute(scale).value();
    // This is the ID of the grid's layer, not the grid's z, which goes only into the tile blocks.
    out.append_attribute("z") = g.layer;
    out.append_attribute("a") = a.attribute("a").as_int(0);
    // The engine puts a placed actor in its type's group whatever the scene
    // says (a differing legend group is reported once, in run).
    auto group = catalogue_.actorGroups.find(e.type);
    out.append_attribute("group") = group != catalogue_.actorGroups.end() ? group->second : a.attribute("group").as_int();
    out.append_attribute("id") = e.type;
    // Without an explicit c, an actor counts as customised when its legend entry carries snippets.
    const bool customised = a.attribute("c") ? a.attribute("c").as_bool() : bool(a.child("snippets"));
    out.append_attribute("c") = customised ? "true" : "false";
    if (pugi::xml_node snippets = a.child("snippets")) out.append_copy(snippets);
    // The node is a handle to the element, so run can still write the aid through it, and
    // placements_ sees the new value as well.
    if (aid < 0) generated_.push_back(out);
    placements_.push_back({out, &e, where});
}

// Gives the box as first and last column and row, both included. A type of unknown size is taken
// as one tile.
Reach::Box Builder::boxOf(pugi::xml_node actor) const
{
    const int type = actor.attribute("id").as_int();
    auto size = catalogue_.actorSizes.find(type);
    const double w = (size != catalogue_.actorSizes.end() ? size->second.first : tw_) * actor.attribute("sx").as_double(1),
                 h = (size != catalogue_.actorSizes.end() ? size->second.second : th_) * actor.attribute("sy").as_double(1);
    const double x = actor.attribute("x").as_double(), y = actor.attribute("y").as_double();
    // Not clamped: an actor past the grid's edge touches the cells along it.
    Reach::Box b;
    b.col0 = int(std::floor(x / tw_));
    b.row0 = int(std::floor(y / th_));
    // The last pixel is x + width - 1: an actor 32 wide at x 64 covers only column 2 of 32-pixel
    // tiles. A negative scale counts by its absolute value, and the width is at least one pixel.
    b.col1 = int(std::floor((x + std::max(1.0, std::fabs(w)) - 1) / tw_));
    b.row1 = int(std::floor((y + std::max(1.0, std::fabs(h)) - 1) / th_));
    return b;
}

// Collects where she can start and the links that carry her further, lets Reach fill the cells
// from there, and then tests each actor. What is out of reach is gathered into one Fault, so that
// a single run shows the whole list. It must come after the generated aids are set, because doors
// find their partners by aid.
void Builder::checkReach(pugi::xml_node source, const std::vector<Reach::Cell>& cells, int cols, int rows)
{
    // The cell of a point in scene pixels.
    auto cellOf = [&](double x, double y) { return std::pair<int, int>{int(std::floor(x / tw_)), int(std::floor(y / th_))}; };
    auto sizeOf = [&](int type) {
        auto it = catalogue_.actorSizes.find(type);
        return it != catalogue_.actorSizes.end() ? it->second : std::pair<int, int>{tw_, th_};
    };
    const auto [pw, ph] = sizeOf(kPlayerType);
    // Filled before the main loop, since a door may name an actor that comes later in the list.
    std::map<int, pugi::xml_node> byAid;
    for (pugi::xml_node a : actors_.children("actor")) byAid[a.attribute("aid").as_int()] = a;

    // Her starts: every placed player; the doors that carry her within the scene.
    std::vector<std::pair<int, int>> starts;
    std::vector<Reach::Link> links;
    std::map<size_t, Reach::Box> tracks; // a mover's whole track, by its node
    for (pugi::xml_node a : actors_.children("actor")) {
        // Her start is the cell under the middle of her picture, not under its top left corner,
        // which may lie in a neighbouring cell.
        if (a.attribute("id").as_int() == kPlayerType)
            starts.push_back(cellOf(a.attribute("x").as_double() + pw / 2.0, a.attribute("y").as_double() + ph / 2.0));
        for (pugi::xml_node snip : a.child("snippets").children("snip")) {
            auto value = [&](const char* id) { return snip.find_child_by_attribute("value", "id", id).attribute("val"); };
            Reach::Link link;
            link.from = boxOf(a);
            const int behaviour = snip.attribute("id").as_int();
            if (behaviour == 869 && value("3") && value("4")) {
                // "Enter Door": "up" in front of it puts her at the position it gives.
                const auto [c, r] = cellOf(value("3").as_double() + pw / 2.0, value("4").as_double() + ph / 2.0);
                link.to = {c, r, c, r};
            } else if (behaviour == kHorizontalMover && value("1") && value("2")) {
                // The horizontal mover (a boat, a raft): she rides it along its track, from x to x.
                const double from = std::min(value("1").as_double(), value("2").as_double()),
                             to = std::max(value("1").as_double(), value("2").as_double());
                // The box grows from the actor's own cells to its whole track. A raft one cell
                // wide at x 320 with a track from 320 to 640 and tiles of 32 gets columns 10 to 10
                // + 10 = 20. The row above is added because she stands on top of it.
                link.to = link.from;
                link.to.col0 = int(std::floor(from / tw_));
                link.to.col1 = link.from.col1 + int(std::ceil((to - from) / tw_));
                link.to.row0 = link.from.row0 - 1;
                link.rides = true;
            } else if (behaviour == 1076 && value("12") && byAid.count(value("12").as_int())) {
                // "Door Pair": she comes out of the door it names.
                link.to = boxOf(byAid[value("12").as_int()]);
            } else {
                // Other snippets carry her nowhere and add no link.
                continue;
            }
            links.push_back(link);
        }
        // The lifts, risers and geysers carry her up the open shaft above them, as far as the rock.
        if (kLiftTypes.count(a.attribute("id").as_int())) {
            Reach::Link link;
            link.from = link.to = boxOf(a);
            link.rides = true;
            auto open = [&](int c, int r) {
                return c >= 0 && r >= 0 && c < cols && r < rows &&
                       cells[size_t(r) * size_t(cols) + size_t(c)] != Reach::Cell::Solid;
            };
            // A lift may be placed below the grid; the climb then starts from the bottom row.
            int top = std::min(link.to.row0, rows - 1);
            // The shaft is as wide as the lift, and one solid cell in a row closes it, as does a
            // column outside the grid. For a lift in row 9 with rock in row 3, the climb ends at
            // row 4.
            auto shaftOpen = [&](int r) {
                for (int c = link.to.col0; c <= link.to.col1; ++c)
                    if (!open(c, r)) return false;
                return true;
            };
            while (top > 0 && shaftOpen(top - 1)) --top;
            link.to.row0 = top;
            link.from = link.to; // it passes every cell of its shaft
            links.push_back(link);
            // The lift itself is later tested with this box, so it counts as reached when she
            // meets it anywhere along its shaft, not just at its resting place.
            tracks[a.hash_value()] = link.to; // where she meets it
        }
        // The doors she walks through sideways carry her this far past their x, either way.
        const int type = a.attribute("id").as_int();
        if (type == kSidewaysDoor || type == kWideSidewaysDoor) {
            const double x = a.attribute("x").as_double(), offset = type == kSidewaysDoor ? 70 : 110;
            Reach::Link link;
            link.from = link.to = boxOf(a);
            // The box is cut to the grid, and its right end includes her own width. For a door at
            // x 320 with offset 70 and a player 32 wide, tiles of 32 give columns 7 to 13.
            link.to.col0 = std::max(0, int(std::floor((x - offset) / tw_)));
            link.to.col1 = std::min(cols - 1, int(std::floor((x + offset + pw) / tw_)));
            links.push_back(link);
        }
    }
    // Where the game also puts her: <arrival x="" y=""/>, from another scene or by the scene's script.
    for (pugi::xml_node at : scene_.children("arrival"))
        starts.push_back(cellOf(at.attribute("x").as_double() + pw / 2.0, at.attribute("y").as_double() + ph / 2.0));
    while (pugi::xml_node at = scene_.child("arrival")) scene_.remove_child(at);
    // The scene's door regions ("Door"): the scene script carries her from one to another.
    std::vector<Reach::Box> doors;
    // A region without a size counts as one pixel, so it still has a cell.
    for (pugi::xml_node r : scene_.child("regions").children("region")) {
        if (std::string(r.attribute("name").value()) != "Door") continue;
        const double x = r.attribute("x").as_double(), y = r.attribute("y").as_double();
        doors.push_back({int(std::floor(x / tw_)), int(std::floor(y / th_)),
                         int(std::floor((x + std::max(1.0, r.attribute("w").as_double()) - 1) / tw_)),
                         int(std::floor((y + std::max(1.0, r.attribute("h").as_double()) - 1) / th_))});
    }
    // Links each ordered pair, so the way is open in both directions: three doors give six links.
    // Comparing the addresses leaves out a door's link to itself.
    for (const Reach::Box& from : doors)
        for (const Reach::Box& to : doors)
            if (&from != &to) links.push_back({from, to, false});
    // Comes after the arrival elements have been read and removed, so they are gone from the scene
    // even when there is nothing to check.
    if (starts.empty()) return; // no player is placed: the scene's script brings her, or none plays it

    Reach reach(cols, rows, cells);
    // She stands on the solid actors: the cells along their tops hold her.
    for (pugi::xml_node a : actors_.children("actor")) {
        const int type = a.attribute("id").as_int();
        if (type == kPlayerType || !catalogue_.solidTypes.count(type)) continue;
        const Reach::Box b = boxOf(a);
        // The row of the pixel just above the actor's top: with y 96 and tiles of 32 that is pixel
        // 95, row 2, where her feet are.
        const int top = int(std::floor((a.attribute("y").as_double() - 1) / th_));
        for (int c = b.col0; c <= b.col1; ++c) reach.holds(c, top);
    }
    reach.fill(starts, links);

    std::vector<std::string> refused;
    const std::string scene = "scene " + std::string(source.attribute("id").value()) + " \"" +
                              source.attribute("name").value() + "\"";
    std::set<size_t> gridPlaced;
    // Actors from the grids are judged by their legend entry. Their nodes are remembered so that
    // the second loop takes only those written as elements.
    for (const Placement& p : placements_) {
        gridPlaced.insert(p.node.hash_value());
        if (p.entry->apart || p.entry->type == kPlayerType || reach.touches(boxOf(p.node))) continue;
        refused.push_back(p.where + ": '" + std::string(1, p.entry->ch) + "' (actor type " + std::to_string(p.entry->type) +
                          ", aid " + p.node.attribute("aid").value() + ")");
    }
    for (pugi::xml_node a : actors_.children("actor")) {
        if (gridPlaced.count(a.hash_value())) continue;
        // Read before the attribute is removed on the next line; it serves this check only.
        const bool apart = standsApart(a, file_);
        a.remove_attribute("reach");
        auto track = tracks.find(a.hash_value());
        if (apart || a.attribute("id").as_int() == kPlayerType ||
            reach.touches(track != tracks.end() ? track->second : boxOf(a)))
            continue;
        std::string where;
        // The working scene does not know where its elements stood in the file, so the actor is
        // looked up by aid in the parsed source. When it is not found there, the message goes
        // without a line.
        pugi::xml_node original =
            source.child("actors").find_child_by_attribute("actor", "aid", a.attribute("aid").value());
        if (const int line = original ? lineOf(file_, original.offset_debug()) : 0) where = "line " + std::to_string(line) + ": ";
        const auto [c, r] = cellOf(a.attribute("x").as_double(), a.attribute("y").as_double());
        refused.push_back(where + "<actor aid=\"" + a.attribute("aid").value() + "\" id=\"" + a.attribute("id").value() +
                          "\"> at " + a.attribute("x").value() + ", " + a.attribute("y").value() + " (row " +
                          std::to_string(r + 1) + ", column " + std::to_string(c + 1) + ")");
    }
    if (refused.empty()) return;
    std::string what = scene + ": " + std::to_string(refused.size()) +
                       (refused.size() == 1 ? " placement is" : " placements are") +
                       " out of the player's reach (no walk, jump, fall or door from her start leads next to it); "
                       "open the way, move it, or give it reach=\"none\" with the reason in a comment:";
    for (const std::string& r : refused) what += "\n  " + r;
    throw Fault{file_, what};
}

// The steps depend on each other: sizes before tiles, aids given by hand before placed ones,
// generated aids before the reach check, and that check before anything is handed out in layout or
// scn. tiles is reset and counted along the way, and layout may be null.
void Builder::run(pugi::xml_node source, pugi::xml_node shared, const fs::path& sharedFile, std::vector<uint8_t>& scn,
                  int& tiles, GridLayout* layout)
{
    // The legend: the shared entries, then the scene's own over them.
    defaultTileset_ = shared.attribute("tileset").as_int(-1);
    if (shared) readLegend(shared, sharedFile, false, legend_);
    // Each of the scene's legends may name its own default tileset; the last one to do so decides
    // for all entries that name none.
    for (pugi::xml_node own : scene_.children("legend")) {
        if (own.attribute("tileset")) defaultTileset_ = own.attribute("tileset").as_int();
        readLegend(own, file_, true, legend_);
    }
    // Only a warning, since place writes the type's group anyway. It goes through the legend and
    // not the placements, so a character is reported once however often it is drawn.
    for (const auto& [ch, e] : legend_) {
        auto group = catalogue_.actorGroups.find(e.type);
        if (!e.actor || !e.actor.attribute("group") || group == catalogue_.actorGroups.end() ||
            e.actor.attribute("group").as_int() == group->second)
            continue;
        std::fprintf(stderr,
                     "%s: warning: <actor char=\"%c\" id=\"%d\"> gives group=\"%s\", but a placed actor is always in "
                     "its type's group (%d): give the type that group, or leave group out\n",
                     e.file.c_str(), ch, e.type, e.actor.attribute("group").value(), group->second);
    }
    if (!scene_.attribute("tilew")) scene_.append_attribute("tilew") = 32;
    if (!scene_.attribute("tileh")) scene_.append_attribute("tileh") = 32;
    tw_ = scene_.attribute("tilew").as_int();
    th_ = scene_.attribute("tileh").as_int();
    if (tw_ <= 0 || th_ <= 0) throw Fault{file_, "a grid scene needs tiles of 1 pixel or more (tilew, tileh)"};

    // The grids, each shown by a <layer> of the same ID.
    std::map<int, pugi::xml_node> layers;
    for (pugi::xml_node l : scene_.child("layers").children("layer")) layers.emplace(l.attribute("id").as_int(), l);
    std::vector<Grid> grids;
    // Walks the parsed file's grids in step with the scene's, which relies on both having them in
    // the same order. When the source has no more, the scene's own node is read instead.
    pugi::xml_node original = source.child("grid"); // in the parsed file, which knows where its text lies
    for (pugi::xml_node node : scene_.children("grid")) {
        Grid g;
        if (!node.attribute("layer")) throw Fault{file_, "a <grid> without its layer (layer=\"ID\")"};
        g.layer = node.attribute("layer").as_int();
        readRows(original ? original : node, g);
        g.line = lineOf(file_, g.offset);
        original = original.next_sibling("grid");
        auto shown = layers.find(g.layer);
        if (shown == layers.end())
            throw Fault{file_, "the grid of layer " + std::to_string(g.layer) + " has no <layer id=\"" +
                                   std::to_string(g.layer) + "\"> in the scene's <layers>"};
        // A grid without z takes the order of the layer that shows it.
        g.z = node.attribute("z") ? node.attribute("z").as_int() : shown->second.attribute("order").as_int();
        for (const Grid& other : grids)
            if (other.layer == g.layer)
                throw Fault{file_, "two grids of layer " + std::to_string(g.layer)};
        if (g.rows.empty()) throw Fault{file_, "the grid of layer " + std::to_string(g.layer) + " has no rows"};
        // Equal rows here and equal grids below are what the later loops rely on: they index each
        // grid with one cols and one rows and do not check again.
        for (size_t r = 0; r < g.rows.size(); ++r)
            if (g.rows[r].size() != g.rows[0].size())
                throw Fault{file_, at(g, int(r), -1) + " has " + std::to_string(g.rows[r].size()) +
                                       " characters, row 1 has " + std::to_string(g.rows[0].size()) +
                                       " (every row of a grid is as long as the first)"};
        if (!grids.empty() && (g.rows.size() != grids[0].rows.size() || g.rows[0].size() != grids[0].rows[0].size()))
            throw Fault{file_, "the grid of layer " + std::to_string(g.layer) + " is " + std::to_string(g.rows[0].size()) +
                                   " x " + std::to_string(g.rows.size()) + " cells, the grid of layer " +
                                   std::to_string(grids[0].layer) + " " + std::to_string(grids[0].rows[0].size()) +
                                   " x " + std::to_string(grids[0].rows.size()) + " (every grid of a scene is the same size)"};
        grids.push_back(std::move(g));
    }
    // Needs at least one grid; the caller must bring only scenes that have one.
    const int cols = int(grids[0].rows[0].size()), rows = int(grids[0].rows.size());

    // The scene's size and depth follow from the grids.
    const std::pair<const char*, int> sizes[] = {
        {"width", cols * tw_}, {"height", rows * th_}, {"depth", int(grids.size())}};
    // A size may be written in the scene as long as it agrees: 50 columns of 32 pixels allow width
    // 1600 and nothing else. It is removed here so that it can be put in front below.
    for (const auto& [name, value] : sizes) {
        if (scene_.attribute(name) && scene_.attribute(name).as_int() != value)
            throw Fault{file_, std::string("the scene gives ") + name + "=\"" + scene_.attribute(name).value() +
                                   "\" but its grids make it " + std::to_string(value)};
        scene_.remove_attribute(name);
    }
    // Written first, as a scene description has them.
    scene_.prepend_attribute("height") = rows * th_;
    // Each prepend goes before the last one, so the attributes read depth, width, height.
    scene_.prepend_attribute("width") = cols * tw_;
    scene_.prepend_attribute("depth") = int(grids.size());

    actors_ = scene_.child("actors");
    if (!actors_) actors_ = scene_.append_child("actors");
    // Entered before the grids are read, so that a legend aid that repeats one of these is caught
    // in place. An element without an aid counts as 0.
    for (pugi::xml_node a : actors_.children("actor")) {
        const int aid = a.attribute("aid").as_int();
        auto [it, fresh] = aids_.emplace(aid, "an <actor> element");
        if (!fresh) throw Fault{file_, "actor aid " + std::to_string(aid) + " is given by two <actor> elements"};
    }

    // One shape per cell for all layers together, while the tiles stay apart by layer.
    std::vector<TileOutlines::Shape> solid(size_t(cols) * size_t(rows), TileOutlines::Shape::None);
    std::vector<bool> ledges(solid.size(), false), sinks(solid.size(), false);
    std::vector<TileLayers::Block> blocks;
    tiles = 0;
    for (const Grid& g : grids) {
        // The whole grid is resolved to entries before the first tile is chosen, because tileOf
        // also looks at the cell to the right, which a single pass would not have reached.
        std::vector<const Entry*> cells(size_t(cols) * size_t(rows), nullptr);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const char ch = g.rows[size_t(r)][size_t(c)];
                if (ch == kEmpty) continue;
                auto it = legend_.find(ch);
                if (it == legend_.end())
                    throw Fault{file_, at(g, r, c) + ": " + quoted(ch) + " is not in the legend" +
                                           (ch == ' ' ? " (an empty cell is '.')" : "")};
                cells[size_t(r) * size_t(cols) + size_t(c)] = &it->second;
            }
        std::vector<TileLayers::Cell> layer(cells.size());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const size_t i = size_t(r) * size_t(cols) + size_t(c);
                const Entry* e = cells[i];
                if (!e) continue;
                if (!e->tile.empty()) {
                    const Placed t = tileOf(*e, g, cells, r, c);
                    layer[i] = {t.tileset, t.tile, 0};
                    ++tiles;
                    // Between two slopes in the same cell the first grid's stays; a square from a
                    // later grid replaces either.
                    const TileOutlines::Shape shape = outlineOf(t.collision);
                    // A full square wins over a slope drawn in another layer's cell.
                    if (shape == TileOutlines::Shape::Square || solid[i] == TileOutlines::Shape::None) solid[i] = shape;
                }
                // An actor entry may name a tile as well; the cell then gets both.
                if (e->actor) place(*e, g, r, c);
                if ((e->actor && e->type == kLedgeType) || e->tile == "ledge") ledges[i] = true;
                // Tests the start of the legend's name, so "water" and "water-top" both count. The
                // variant chosen by tileOf plays no part.
                if (e->tile.rfind("water", 0) == 0 || e->tile.rfind("lava", 0) == 0) sinks[i] = true;
            }
        blocks.push_back(TileLayers::runs(g.layer, g.z, layer));
    }
    // Waits until all grids are done: an aid given out earlier could turn up later in a legend
    // entry and clash.
    for (pugi::xml_node a : generated_) a.attribute("aid") = nextFreeAid();

    // Every named actor of the scene's own legend is placed; every aid list is used up.
    for (const auto& [ch, e] : legend_) {
        // A named actor of the shared legend may be missing here, as the legend serves other
        // scenes too. An aid list has to come out exactly, whichever legend it is from.
        if (e.aid >= 0 && e.own && placed_[ch].empty())
            throw Fault{file_, "the legend's '" + std::string(1, ch) + "' (actor " + std::to_string(e.aid) +
                                   ") is placed in no grid"};
        if (!e.aids.empty() && listUsed_[ch] != e.aids.size())
            throw Fault{file_, "the legend's '" + std::string(1, ch) + "' gives " + std::to_string(e.aids.size()) +
                                   " aids but is placed " + std::to_string(listUsed_[ch]) + " times"};
    }

    // The order of the tests settles cells with several traits: a full square beats a slope, and
    // both beat a ledge. Water and lava are not a kind of cell and go to the layout separately in
    // sinks.
    std::vector<Reach::Cell> cells(solid.size(), Reach::Cell::Open);
    for (size_t i = 0; i < solid.size(); ++i)
        cells[i] = solid[i] == TileOutlines::Shape::Square      ? Reach::Cell::Solid
                   : rising(solid[i])                           ? Reach::Cell::SlopeUp
                   : falling(solid[i])                          ? Reach::Cell::SlopeDown
                   : ledges[i]                                  ? Reach::Cell::Ledge
                                                                : Reach::Cell::Open;
    checkReach(source, cells, cols, rows);
    if (layout) *layout = {cols, rows, tw_, th_, cells, sinks};

    // The outlines of the solid tiles, as the physics terrain.
    pugi::xml_node terrain = scene_.child("terrain");
    if (!terrain) terrain = scene_.append_child("terrain");
    // Each loop becomes one wireframe whose pts starts with the number of points, followed by x
    // and y of each: four points give the 4 and eight more numbers.
    for (const TileOutlines::Loop& loop : TileOutlines::trace(solid, cols, rows, tw_, th_)) {
        std::string pts = std::to_string(loop.points.size());
        for (const TileOutlines::Point& p : loop.points) {
            pts += ',';
            pts += std::to_string(p.x);
            pts += ',';
            pts += std::to_string(p.y);
        }
        pugi::xml_node w = terrain.append_child("wireframe");
        w.append_attribute("x") = loop.x;
        w.append_attribute("y") = loop.y;
        w.append_attribute("pts") = pts.c_str();
    }

    while (pugi::xml_node g = scene_.child("grid")) scene_.remove_child(g);
    while (pugi::xml_node l = scene_.child("legend")) scene_.remove_child(l);
    // Assigned last, so a Fault earlier on leaves the caller's scn as it was.
    scn = TileLayers::encode(blocks);
}

} // namespace

// Builds the grid scene in place and reports a Fault as "file: message" on standard error. After
// false the scene may be half built and is not to be written. Exceptions of other kinds pass
// through to the caller.
bool GridScene::build(pugi::xml_node scene, pugi::xml_node source, const fs::path& file, pugi::xml_node shared,
                      const fs::path& sharedFile, const Catalogue& catalogue, std::vector<uint8_t>& scn, int& tiles,
                      GridLayout* layout)
{
    try {
        // The Builder lives for this one call, so each scene starts with no aids taken and its
        // generated ones count from the same first number.
        Builder(scene, file, catalogue).run(source, shared, sharedFile, scn, tiles, layout);
        return true;
    } catch (const Fault& f) {
        std::fprintf(stderr, "%s: %s\n", f.file.c_str(), f.what.c_str());
        return false;
    }
}

} // namespace content
