// A save whose progress values are of the wrong kind, or out of range, as
// the splash screen's load meets it: each is traced with the save and the
// attribute and takes its default (or the nearest value in range), so that
// progress is kept from then on.

#include <cmath>
#include <limits>
#include <string>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "framework/system/SharedObject.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace game_test {

namespace {

constexpr int SPLASH = 18, TITLE = 44;

fw::ArrayPtr texts(std::initializer_list<const char*> entries)
{
    auto list = fw::newArray();
    for (const char* e : entries) list->push_back(e);
    return list;
}

class LoadedProgress : public GameFixture {
protected:
    // Writes `values` into mySave, then plays the splash screen until its load is done.
    void loadFromSave(const std::map<std::string, fw::Dynamic>& values)
    {
        auto so = fw::SharedObject::getLocal("mySave");
        for (const auto& [name, v] : values) so->data->fields.set(name, v);
        so->flush();
        begin(SPLASH);
        ASSERT_TRUE(stepUntil([&] { return !switches.empty() && switches.back().sceneID == TITLE; }, 400));
    }
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
};

} // namespace

TEST_F(LoadedProgress, AWrongKindOrAValueOutOfRangeIsTracedAndHeld)
{
    const double inf = std::numeric_limits<double>::infinity();
    loadFromSave({
        {"Game List", 5},
        {"Item List", "Lantern"},
        {"Tapes Played", fw::Dynamic()},
        {"Coin", -1},
        {"Total Coin", 1e300},
        {"Saved Coins", std::nan("")},
        {"Player X", inf},
        // Fine as they are.
        {"Level Specific List", texts({"Map"})},
        {"Player 2 Coin", -3},
        {"Total Neko", 7},
        {"Player Y", 260.5},
    });

    struct Held {
        const char* name;
        std::string shown; // the value's text form afterwards
        const char* trace; // "": none
    };
    const Held cases[] = {
        {"Game List", "[]", R"(Save mySave: "Game List" holds 5 where a list is kept; an empty list is used)"},
        {"Item List", "[]", R"(Save mySave: "Item List" holds the text "Lantern" where a list is kept)"},
        {"Tapes Played", "[]", R"(Save mySave: "Tapes Played" holds nothing where a list is kept)"},
        {"Coin", "0", R"(Save mySave: "Coin" holds -1 below 0; 0 is used)"},
        {"Total Coin", "2147483647", R"(Save mySave: "Total Coin" holds 1e+300 beyond the largest whole number)"},
        {"Saved Coins", "0", R"("Saved Coins" holds NaN where a number is kept)"},
        {"Player X", "0", R"(Save mySave: "Player X" holds )"},
        {"Level Specific List", "[Map]", ""},
        {"Player 2 Coin", "-3", ""},
        {"Total Neko", "7", ""},
        {"Player Y", "260.5", ""},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game(c.name).toString(), c.shown);
        if (*c.trace) EXPECT_TRUE(traces.contains(c.trace));
        else EXPECT_FALSE(traces.contains(std::string("\"") + c.name + "\""));
    }
    for (const char* list : {"Game List", "Item List", "Tapes Played"}) EXPECT_TRUE(game(list).isArray()) << list;
}

// The list taken in place of the wrong kind keeps what the game adds to it,
// and the next save holds it: the progress is no longer dropped.
TEST_F(LoadedProgress, ProgressAfterAWrongKindIsKeptAndSaved)
{
    loadFromSave({{"Game List", 5}});
    EXPECT_FALSE(scripts::progress::listHas("Game List", "Prologue Beat"));
    scripts::progress::append("Game List", "Prologue Beat");
    EXPECT_TRUE(scripts::progress::listHas("Game List", "Prologue Beat"));
    bool saved = false;
    brisane::Script::saveGame("mySave", [&](bool ok) { saved = ok; });
    ASSERT_TRUE(saved);
    const auto so = fw::SharedObject::getLocal("mySave");
    EXPECT_EQ(so->data->fields.get("Game List").toString(), "[Prologue Beat]");
}

} // namespace game_test
