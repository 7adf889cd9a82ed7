/*
 * Turns the entries of "Game List" into pictures on a board of actors found by ID. Fixed tables
 * pair those IDs with animations and flags; lightMarkers walks the area tables, with a few rows
 * chosen by room, and fillSlots builds numbered entry names and tests each. Both only set
 * animations for what is reached and never reset the rest. They touch different actors, so they
 * can run in either order.
 */
#include "game/scenes/frontend/ProgressBoard.h"

#include <initializer_list>
#include <string>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts::board {

namespace {

// anyOf does not own the array it refers to. In a Marker initialised in place, as in the tables
// below, that array lives as long as the Marker; assigning a braced list to anyOf later would
// leave it dangling.
struct Marker {
    int actor;
    const char* animation;
    std::initializer_list<const char*> anyOf; // lit when "Game List" holds any of them
};

// The markers both rooms share, in the board's order after the tutorial
// and temple markers; the rows the rooms differ in are set apart.
const Marker kAreas[] = {
    {42, "Field01", {"Field 01 Beat"}},
    {44, "Field02", {"Field 02 Beat", "Field 02 SECRET"}},
    {43, "Forest01", {"Forest 01 Beat", "Forest 01 SECRET"}},
    {82, "Forest02", {"Forest 02 Beat"}},
    {62, "Forest03", {"Forest 03 Beat"}},
    {45, "Town01", {"Town 01 Beat", "Town 01 SECRET"}},
    {64, "Town02", {"Town 02 Beat"}},
    {98, "Town03", {"Town 03 Beat"}},
    {63, "Sea01", {"Sea 01 Beat"}},
    {83, "Sea02", {"Sea 02 Beat"}},
    {88, "Volcano01", {"Volcano 01 Beat"}},
    {84, "Volcano02", {"Volcano 02 Beat"}},
};
const Marker kHouse02 = {164, "House02", {"House 02 Beat"}}; // the statistics room only
const Marker kLaterAreas[] = {
    {87, "Mountain01", {"Mountain 01 Beat"}},
    {89, "Mountain02", {"Mountain 02 Beat"}},
    {86, "Cave01", {"Cave 01 LEFT", "Cave 01 RIGHT", "Cave 01 SECRET"}},
    {65, "Cave02", {"Cave 02 Beat", "Cave 02 SECRET"}},
    {90, "Boss01", {"Boss 01 Beat"}},
    {91, "Boss02", {"Boss 02 Beat"}},
    {92, "Boss03", {"Boss 03 Beat"}},
};
// Both rows light actor 93 with the same animation; only the flag differs, "Game Complete" for the
// statistics room and "Boss 04 Beat" for the other.
const Marker kFinalBossStats = {93, "Boss04", {"Game Complete"}};
const Marker kFinalBossBreak = {93, "Boss04", {"Boss 04 Beat"}};
const Marker kVisits[] = {
    {95, "Tesso", {"Visited Tesso"}},
    {96, "Onibaba", {"Visited Onibaba"}},
    {97, "Music", {"Visited Futakuchi"}},
};

constexpr int kTutorial = 94, kTemple = 99;

// The slots in entry order: "Neko01" to "Neko60", "Tape00" to "Tape28", "Bone01" to "Bone05".
constexpr int kCatSlots[] = {142, 46,  47,  48,  54,  55,  56,  50,  51,  52,  66,  67,  68,  100, 101,
                             102, 58,  59,  60,  74,  75,  76,  160, 161, 149, 70,  71,  72,  104, 105,
                             106, 159, 116, 117, 118, 78,  79,  80,  124, 125, 126, 108, 109, 110, 120,
                             121, 122, 128, 129, 130, 112, 113, 114, 151, 153, 155, 157, 143, 145, 147};
// Counts from 00, unlike the other two tables, so index 10 is "Tape10" and actor 107.
constexpr int kTapeSlots[] = {150, 49,  57,  53,  69,  103, 61,  77,  162, 73,  107, 158, 119, 81, 127,
                              111, 123, 131, 152, 115, 134, 136, 138, 140, 154, 156, 163, 146, 148};
constexpr int kBoneSlots[] = {133, 135, 137, 144, 132};

bool has(const char* flag) { return progress::listHas(progress::GameList, flag); }

void show(int actorID, const char* animation)
{
    withActor(actorID, [animation](brisane::Actor& a) { a.setAnimation(animation); });
}

void light(const Marker& m)
{
    // One flag is enough: the return ends the search at the first one found.
    for (const char* flag : m.anyOf)
        if (has(flag)) return show(m.actor, m.animation);
}

template <size_t N> void fill(const int (&slots)[N], const char* prefix, int first, const char* animation)
{
    for (size_t i = 0; i < N; ++i) {
        // For the cats, index 8 gives "Neko09" and actor 51, index 9 gives "Neko10" and actor 52;
        // the zero is added only below 10.
        const int n = first + int(i);
        const std::string entry = prefix + std::string(n < 10 ? "0" : "") + std::to_string(n);
        if (has(entry.c_str())) show(slots[i], animation);
    }
}

} // namespace

void lightMarkers(Room room)
{
    // This marker goes by the "Total Neko" number, not by a flag in the list.
    if (numberOf(progress::TotalNeko) >= 1) show(kTutorial, "Tutorial");
    if (has("Temple 01 BEAT")) show(kTemple, room == Room::Stats ? "Temple" : "Temples");
    for (const Marker& m : kAreas) light(m);
    if (room == Room::Stats) light(kHouse02);
    for (const Marker& m : kLaterAreas) light(m);
    light(room == Room::Stats ? kFinalBossStats : kFinalBossBreak);
    for (const Marker& m : kVisits) light(m);
}

void fillSlots()
{
    fill(kCatSlots, "Neko", 1, "Cat");
    fill(kTapeSlots, "Tape", 0, "Tape");
    fill(kBoneSlots, "Bone", 1, "Bone");
}

} // namespace scripts::board
