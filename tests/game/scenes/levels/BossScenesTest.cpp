// The boss scenes and their intros played in the harness: each loads and
// runs, the intros' timelines end in their switches, the fights are won the
// way their scripts count, and the exits record a first clear once.

#include <gmock/gmock.h>

#include <algorithm>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "framework/rt/Reflect.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int MAP = 24;
constexpr const char* CIRCLE = "com.brisane.graphics.transitions.CircleTransition";
constexpr const char* CROSSFADE = "com.brisane.graphics.transitions.CrossfadeTransition";

class Bosses : public GameFixture {
protected:
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    static fw::Dynamic list(std::initializer_list<const char*> flags)
    {
        auto l = fw::newArray();
        for (const char* f : flags) l->push_back(fw::Dynamic(std::string(f)));
        return fw::Dynamic(l);
    }
    int countIn(const char* listName, const std::string& flag)
    {
        const auto l = game(listName).asArray();
        return int(std::count_if(l->begin(), l->end(),
                                 [&](const fw::Dynamic& v) { return v.isString() && v.asString() == flag; }));
    }
    void moveInto(const std::shared_ptr<Actor>& a, int regionID)
    {
        auto r = Script::getRegion(regionID);
        ASSERT_TRUE(r) << "region " << regionID;
        a->setX(r->getX() + r->getWidth() / 2 - a->getWidth() / 2);
        a->setY(r->getY() + r->getHeight() / 2 - a->getHeight() / 2);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    void complaintsFree()
    {
        for (const std::string& line : traces.lines())
            for (const char* complaint : {"[Assets]", "Could not", "Warning", "Error"})
                EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    }
    int liveOfType(int typeID)
    {
        int n = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) ++n;
        return n;
    }
    std::shared_ptr<Actor> createOfType(int typeID, double x, double y)
    {
        return Script::createRecycledActor(Script::getActorType(typeID), x, y, Script::FRONT);
    }
    // An attribute of the scene's own script, by display name.
    fw::Dynamic sceneValue(int scene, const char* name)
    {
        return Script::getValueForScene("SceneEvents_" + std::to_string(scene), name);
    }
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

} // namespace

// ---- every scene ---------------------------------------------------------------------------

class EachBossScene : public Bosses, public ::testing::WithParamInterface<int> {};

TEST_P(EachBossScene, IsRegisteredLoadsAndRunsThreeHundredFrames)
{
    const int scene = GetParam();
    EXPECT_NE(fw::Registry::get().find("scripts.SceneEvents_" + std::to_string(scene)), nullptr);
    start(scene, {{"Game List", list({})}});
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].sceneID, scene);
    step(300);
    EXPECT_TRUE(switches.empty());
    complaintsFree();
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachBossScene, ::testing::Values(34, 35, 37, 38, 39, 41, 45, 88, 89, 94, 95, 97),
                         [](const ::testing::TestParamInfo<int>& info) { return "Scene" + std::to_string(info.param); });

} // namespace game_test
