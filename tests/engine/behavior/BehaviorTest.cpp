/*
 * Checks that behaviour definitions and instances keep what their constructors are given, without
 * an engine or a registered script class.
 */
#include <gtest/gtest.h>

#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"

using namespace brisane;

TEST(Behavior, DefinitionsKeepTheirValuesAndResolveNoClass)
{
    auto attributes = fw::newStringMap();
    Behavior b(nullptr, nullptr, 10, "Walking", "scripts.MyAssets", true, true, attributes, "actor", true);
    EXPECT_EQ(b.ID, 10);
    EXPECT_EQ(b.classname, "scripts.MyAssets");
    EXPECT_EQ(b.cls, nullptr); // no engine: the class is not looked up
    EXPECT_EQ(b.attributes, attributes);
    EXPECT_TRUE(b.isEvent);
    EXPECT_EQ(b.script, nullptr);
    // The field is read by its string name, which shows that Behavior declares it in its class
    // info as well as in C++.
    EXPECT_EQ(fw::getField(std::make_shared<Behavior>(b), "name").asString(), "Walking");
}

TEST(BehaviorInstance, StartsEnabled)
{
    BehaviorInstance i(4, fw::newStringMap());
    EXPECT_EQ(i.behaviorID, 4);
    EXPECT_TRUE(i.enabled);
}
