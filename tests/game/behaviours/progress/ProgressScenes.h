#pragma once
// What the tests of doors, pause menus, the temple door, the tape player and
// map walking share: lists of texts, the live actors of a type, counts of
// sounds played and the text drawn at a place.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"

namespace game_test {

inline fw::ArrayPtr texts(std::initializer_list<const char*> entries)
{
    auto list = fw::newArray();
    for (const char* e : entries) list->push_back(e);
    return list;
}

class ProgressScene : public GameFixture {
protected:
    std::vector<std::shared_ptr<brisane::Actor>> liveOfType(int typeID)
    {
        std::vector<std::shared_ptr<brisane::Actor>> out;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) out.push_back(a);
        return out;
    }
    int plays(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [&](const SoundEvent& e) { return e.what == "play" && e.soundID == soundID; }));
    }
    // The texts drawn in the last step with the font at (x, y), in drawing order.
    std::vector<std::string> drawnAt(int font, double x, double y) const
    {
        std::vector<std::string> out;
        for (const DrawnString& s : stringsAt(now()))
            if (s.fontID == font && s.x == x && s.y == y) out.push_back(s.text);
        return out;
    }
    std::vector<std::string> list(const char* attribute)
    {
        std::vector<std::string> out;
        const fw::Dynamic v = engine().getGameAttribute(attribute);
        if (v.isArray())
            for (const fw::Dynamic& e : *v.asArray()) out.push_back(e.toString());
        return out;
    }
    bool paused() { return engine().isPaused(); }
    // Taps a control: pressed in the next step, released after it.
    void tap(const std::string& control)
    {
        press(control);
        step();
        release(control);
    }
};

} // namespace game_test
