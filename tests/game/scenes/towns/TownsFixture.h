#pragma once
// What the tests of the stores, the cave, the record store, the dance floor
// and the festival share: entering a scene, pressing a key for one step,
// reading the scene script's fields and the game's lists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "framework/rt/Object.h"
#include "../../Complaints.h"

namespace game_test {

inline fw::ArrayPtr texts(std::initializer_list<std::string> entries)
{
    auto list = fw::newArray();
    for (const std::string& e : entries) list->push_back(fw::Dynamic(e));
    return list;
}

class Towns : public GameFixture {
protected:
    // Switches to `sceneID` at once (no transitions) and runs its first step.
    void enter(int sceneID)
    {
        const size_t before = loads.size();
        engine().switchScene(sceneID, nullptr, nullptr);
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before; }, 50));
        ASSERT_EQ(loads.back().sceneID, sceneID);
        switches.clear();
    }
    // A press held for one step, then released.
    void tap(const std::string& control)
    {
        press(control);
        step();
        release(control);
        step();
    }
    fw::Dynamic field(const std::string& behavior, const std::string& name)
    {
        const auto b = engine().behaviors->find(behavior);
        if (!b || !b->script) {
            ADD_FAILURE() << "no scene behaviour " << behavior;
            return {};
        }
        return fw::getField(b->script, name);
    }
    void setField(const std::string& behavior, const std::string& name, const fw::Dynamic& value)
    {
        const auto b = engine().behaviors->find(behavior);
        ASSERT_TRUE(b && b->script) << behavior;
        fw::setField(b->script, name, value);
    }
    fw::Dynamic game(const std::string& name) { return engine().getGameAttribute(name); }
    int count(const std::string& listName, const std::string& entry)
    {
        const fw::Dynamic list = game(listName);
        if (!list.isArray()) return 0;
        const auto& l = *list.asArray();
        return int(std::count_if(l.begin(), l.end(), [&](const fw::Dynamic& e) { return e.toString() == entry; }));
    }
    int plays(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [&](const SoundEvent& e) { return e.what == "play" && e.soundID == soundID; }));
    }
    int savesOf(const std::string& file = "mySave.sol") const
    {
        return int(std::count_if(saves.begin(), saves.end(), [&](const SaveWrite& w) { return w.file == file; }));
    }
    // The string drawn in the last step with that text, or null.
    const DrawnString* drawn(const std::string& text) const
    {
        for (const DrawnString& s : strings)
            if (s.step == now() && s.text == text) return &s;
        return nullptr;
    }
    // No trace of a failure since the records were last cleared.
    void expectNoComplaint()
    {
        EXPECT_THAT(complaints(traces), testing::IsEmpty());
    }
};

} // namespace game_test
