#pragma once
// What the level scene tests share: putting an actor into a region, reading
// the scene script's attributes and the game attributes, counting the events
// of a sound, and the check that a scene ran without complaints.

#include <gmock/gmock.h>
#include <algorithm>
#include <memory>
#include <string>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "framework/rt/Reflect.h"
#include "../../Complaints.h"

namespace game_test {

class LevelFixture : public GameFixture {
protected:
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    void setGame(const char* name, const fw::Dynamic& v) { engine().setGameAttribute(name, v); }
    static fw::Dynamic list(std::initializer_list<fw::Dynamic> items) { return fw::Dynamic(fw::newArray(items)); }

    // Puts the actor inside the region and keeps it still there.
    void moveInto(const std::shared_ptr<brisane::Actor>& a, int regionID)
    {
        auto r = brisane::Script::getRegion(regionID);
        ASSERT_TRUE(r) << "region " << regionID;
        ASSERT_TRUE(a);
        a->setX(r->getX() + r->getWidth() / 2 - a->getWidth() / 2);
        a->setY(r->getY() + r->getHeight() / 2 - a->getHeight() / 2);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    // An attribute of the scene script (by field name).
    fw::Dynamic sceneField(int sceneID, const char* field)
    {
        const auto events = engine().behaviors->find("SceneEvents_" + std::to_string(sceneID));
        if (!events || !events->script) {
            ADD_FAILURE() << "no scene events";
            return {};
        }
        return fw::getField(events->script, field);
    }
    int count(int channel, const char* what, int soundID) const
    {
        const auto on = soundsOn(channel);
        return int(std::count_if(on.begin(), on.end(),
                                 [&](const SoundEvent& e) { return e.what == what && e.soundID == soundID; }));
    }
    int loops(int channel, int soundID) const { return count(channel, "loop", soundID); }
    bool paused() { return engine().isPaused(); }
    int liveOfType(int typeID)
    {
        int n = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) ++n;
        return n;
    }
    void complaintsFree()
    {
        EXPECT_THAT(complaints(traces), testing::IsEmpty());
    }
    // A fresh engine and empty recorders, for a table of starts in one test.
    void restart()
    {
        TearDown();
        sounds.clear();
        strings.clear();
        switches.clear();
        loads.clear();
        pauses.clear();
        attributes.clear();
        saves.clear();
        SetUp();
    }
};

} // namespace game_test
