#include "game/behaviours/progress/ProgressAttributes.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/behavior/Script.h"
#include "engine/models/GameModel.h"
#include "engine/utils/Utils.h"
#include "framework/rt/Trace.h"

namespace scripts::progress {

using brisane::Script;

void addTo(const std::string& name, int delta)
{
    const fw::Dynamic value = Script::getGameAttribute(name);
    if (value.isNull()) Script::setGameAttribute(name, delta);
    else if (value.isInt()) {
        const long long sum = (long long)value.asInt() + delta;
        if (sum >= INT32_MIN && sum <= INT32_MAX) Script::setGameAttribute(name, int(sum));
        else Script::setGameAttribute(name, double(sum));
    }
    else Script::setGameAttribute(name, Script::asNumber(value) + delta);
}

fw::ArrayPtr list(const std::string& name)
{
    const fw::Dynamic value = Script::getGameAttribute(name);
    return value.isArray() ? value.asArray() : nullptr;
}

bool listHas(const std::string& name, const fw::Dynamic& entry)
{
    auto entries = list(name);
    return entries && brisane::Utils::contains(entries, entry);
}

void append(const std::string& name, const fw::Dynamic& entry)
{
    if (auto entries = list(name)) entries->push_back(entry);
}

bool isTrue(const std::string& name)
{
    const fw::Dynamic value = Script::getGameAttribute(name);
    return value.isBool() && value.asBool();
}

namespace {

enum class Held {
    List,     // a list of texts
    Count,    // a whole number from 0
    Signed,   // a whole number, negative too (the second player's coins)
    Position, // any finite number
};

struct SavedAttribute {
    const char* name;
    Held held;
};

// The game's saved lists and numbers.
constexpr SavedAttribute kSaved[] = {
    {GameList, Held::List},
    {ItemList, Held::List},
    {LevelSpecificList, Held::List},
    {TapesPlayed, Held::List},
    {"Config List", Held::List},
    {Coin, Held::Count},
    {TotalCoin, Held::Count},
    {Player2Coin, Held::Signed},
    {CoinsSpent, Held::Count},
    {TotalNeko, Held::Count},
    {TotalTapes, Held::Count},
    {TotalBones, Held::Count},
    {SavedCoins, Held::Count},
    {PlayerX, Held::Position},
    {PlayerY, Held::Position},
    {ExitCount, Held::Count},
    {PreviousTempleRoomNumber, Held::Count},
    {"Puzzle Game Speed", Held::Position},
    {"Puzzle Game Score", Held::Count},
};

fw::Dynamic dataValue(const char* name)
{
    auto model = brisane::GameModel::get();
    return model && model->gameAttributes ? model->gameAttributes->get(name) : fw::Dynamic();
}

// What the attribute starts a new game with: a fresh empty list (every
// list of the game data starts empty, and the data's own list object is the
// one the game fills in place), or the number of the game data (0 when it
// has none).
fw::Dynamic defaultOf(const SavedAttribute& a)
{
    if (a.held == Held::List) return fw::Dynamic(fw::newArray());
    const fw::Dynamic value = dataValue(a.name);
    return value.isNumber() ? value : fw::Dynamic(0);
}

std::string shown(const fw::Dynamic& v)
{
    std::string text = v.toString();
    if (text.size() > 40) text.replace(37, std::string::npos, "...");
    if (v.isString()) return "the text \"" + text + "\"";
    if (v.isArray()) return v.asArray()->empty() ? "an empty list" : "a list";
    if (v.isNull()) return "nothing";
    return text;
}

// What the attribute should hold in place of `v`, or nothing when `v` is
// fine; `why` tells what is wrong with it.
std::optional<fw::Dynamic> mended(const SavedAttribute& a, const fw::Dynamic& v, std::string& why)
{
    if (a.held == Held::List) {
        if (v.isArray()) return std::nullopt;
        why = "where a list is kept";
        return defaultOf(a);
    }
    if (!v.isNumber() || std::isnan(v.toFloat())) {
        why = "where a number is kept";
        return defaultOf(a);
    }
    const double x = v.toFloat();
    if (a.held == Held::Position) {
        if (std::isfinite(x)) return std::nullopt;
        why = "where a position is kept";
        return defaultOf(a);
    }
    const double low = a.held == Held::Count ? 0.0 : double(INT32_MIN);
    if (x < low) {
        why = a.held == Held::Count ? "below 0" : "below the smallest whole number";
        return fw::Dynamic(int(low));
    }
    if (x > double(INT32_MAX)) {
        why = "beyond the largest whole number";
        return fw::Dynamic(int(INT32_MAX));
    }
    return std::nullopt;
}

} // namespace

void checkLoaded(const std::string& saveName)
{
    for (const SavedAttribute& a : kSaved) {
        const fw::Dynamic value = Script::getGameAttribute(a.name);
        // Neither the data nor the save knows it: nothing to hold.
        if (value.isNull() && dataValue(a.name).isNull()) continue;
        std::string why;
        const std::optional<fw::Dynamic> held = mended(a, value, why);
        if (!held) continue;
        fw::trace(fw::Pos{"ProgressAttributes", __LINE__}, "Save " + saveName + ": \"" + a.name + "\" holds " +
                                                             shown(value) + " " + why + "; " + shown(*held) +
                                                             " is used");
        Script::setGameAttribute(a.name, *held);
    }
}

void loadProgress(std::function<void(bool)> then)
{
    Script::loadGame(SaveFile, [then = std::move(then)](bool loaded) {
        checkLoaded(SaveFile);
        if (then) then(loaded);
    });
}

} // namespace scripts::progress
