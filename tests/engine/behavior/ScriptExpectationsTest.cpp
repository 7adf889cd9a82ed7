// What game scripts rely on from engine objects: their text forms, which
// scripts compare and store as keys, and an actor's setValue by display name.

#include "BehaviorFixture.h"
#include "engine/models/Group.h"
#include "engine/models/Resource.h"

using namespace brisane;
using brisane::test::BehaviorTest;

class ScriptExpectationsTest : public BehaviorTest {};

TEST_F(ScriptExpectationsTest, EngineObjectsTurnedToTextGiveTheirOwnForm)
{
    auto actor = makeActor(12);
    auto unnamed = makeActor(13);
    actor->name = "Room";
    unnamed->name.clear();
    const std::pair<fw::Dynamic, std::string> cases[] = {
        {fw::Dynamic(std::make_shared<Group>(4, "Enemies")), "[Group 4,Enemies]"},
        {fw::Dynamic(actor), "[Actor 12,Room]"},
        {fw::Dynamic(unnamed), "Unknown Actor 13"},
        {fw::Dynamic(std::make_shared<Resource>(7, "Theme", 0)), "7,Theme"},
        {fw::Dynamic(), "null"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.toString(), text);
    // So a list of them holds texts that compare with a text written out.
    auto list = fw::newArray({fw::Dynamic(std::make_shared<Group>(4, "Enemies")).toString()});
    EXPECT_GE(fw::indexOf(*list, "[Group 4,Enemies]"), 0);
}

TEST_F(ScriptExpectationsTest, ActorSetValueTakesADisplayNameOrAFieldName)
{
    auto actor = makeActor(1);
    auto record = attach(actor->behaviors, 1, actor.get());
    actor->behaviors->initScripts();
    auto& sample = dynamic_cast<scripts::Design_1_1_Sample&>(*record->script);

    actor->setValue("Sample", "Armed?", true); // display name
    EXPECT_TRUE(sample._Armed);
    EXPECT_EQ(sample.hits, 1); // announced under the field name, which the listener watches
    actor->setValue("Sample", "_Lives", 7); // field name
    EXPECT_EQ(sample._Lives, 7);
    EXPECT_THROW(actor->setValue("Sample", "No Such Thing", 1), fw::ScriptError);
    actor->setValue("Nobody", "Armed?", false);
    EXPECT_TRUE(traces.contains("Warning: Behavior does not exist - Nobody"));
}
