/*
 * Runs single behavior elements through BehaviorReader and checks the Behavior that comes back,
 * its attribute table and the error texts. The read helper parses inline XML, and attribute then
 * fetches one entry of the table. These tests need no game data, so they use plain TEST without a
 * fixture and catch fw::ScriptError themselves.
 */
#include <gtest/gtest.h>

#include "GameDataFixture.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/io/BehaviorReader.h"

using namespace brisane;

namespace {

std::shared_ptr<Behavior> read(const std::string& xml)
{
    return BehaviorReader::readBehavior(XmlAccess::parse(xml, "behaviors.xml"));
}

// The table is keyed by the attribute ID as text, so ID 1 is looked up as "1".
std::shared_ptr<Attribute> attribute(const Behavior& b, const char* id) { return b.attributes->get(id).as<Attribute>(); }

} // namespace

TEST(BehaviorReader, ReadsDefinitionsWithTheirAttributes)
{
    // Two attributes share ID 1, and IDs 3 and 4 sit inside snippets and events, which must not
    // count as attributes.
    auto b = read(R"(<behavior id="10" name="Walking" class="scripts.Design_10_10_Walking" type="actor">
        <number id="1" name="speed" fullname="Walk Speed" hidden="false" defaultValue="3"/>
        <list id="2" name="moves" fullname="Moves" hidden="true"/>
        <snippets><number id="3" name="x" fullname="x" hidden="false"/></snippets><blocks/>
        <events><text id="4"/></events>
        <event id="5" name="e" fullname="E" hidden="false"/>
        <int id="1" name="lives" fullname="Lives" hidden="false" defaultValue="3"/>
      </behavior>)");
    EXPECT_EQ(b->ID, 10);
    EXPECT_EQ(b->name, "Walking");
    EXPECT_EQ(b->classname, "scripts.Design_10_10_Walking");
    EXPECT_EQ(b->type, "actor");
    EXPECT_TRUE(b->enabled);
    EXPECT_TRUE(b->drawable);
    EXPECT_FALSE(b->isEvent);
    EXPECT_EQ(b->parent, nullptr);
    EXPECT_EQ(b->engine, nullptr);
    EXPECT_EQ(b->cls, nullptr);
    // The second ID 1 takes over the first one's entry and its place in the order.
    EXPECT_EQ(b->attributes->keys(), (std::vector<std::string>{"1", "2", "5"}));
    auto lives = attribute(*b, "1"); // the later declaration of ID 1
    EXPECT_EQ(lives->fieldName, "lives");
    EXPECT_EQ(lives->fullName, "Lives");
    EXPECT_EQ(lives->type, "int");
    EXPECT_EQ(lives->value.asString(), "3");
    // The default from the XML lands in value as the text "3"; realValue and defaultValue stay
    // unset.
    EXPECT_TRUE(lives->realValue.isNull());
    EXPECT_EQ(lives->defaultValue, "");
    EXPECT_FALSE(lives->hidden);
    auto moves = attribute(*b, "2");
    EXPECT_TRUE(moves->hidden);
    EXPECT_EQ(moves->value.asString(), ""); // no defaultValue
    EXPECT_EQ(attribute(*b, "5")->type, "event");
}

TEST(BehaviorReader, AttachedEventsHideEveryAttribute)
{
    // Attribute 1 has no hidden, which is an error in an ordinary behavior, and attribute 2 says
    // false; both end up hidden.
    auto b = read(R"(<behavior id="12" name="ActorEvents_2" type="actor" attachedevent="true">
        <animation id="1" name="idle" fullname="Idle"/><bool id="2" name="b" fullname="B" hidden="false"/></behavior>)");
    EXPECT_TRUE(b->isEvent);
    EXPECT_EQ(b->classname, "");
    EXPECT_TRUE(attribute(*b, "1")->hidden);
    EXPECT_TRUE(attribute(*b, "2")->hidden);
    // Only the exact text "true" marks an attached event.
    EXPECT_FALSE(read(R"(<behavior id="1" name="n" type="scene" attachedevent="TRUE"/>)")->isEvent);
}

TEST(BehaviorReader, MissingItemsRaiseTheTextErrors)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<behavior id="1" name="n"/>)", "behavior is missing attribute type"},
        {R"(<behavior id="1" type="actor"/>)", "behavior is missing attribute name"},
        {R"(<behavior id="1" name="n" type="actor"><int id="1" name="a" fullname="A"/></behavior>)",
         "int is missing attribute hidden"},
        {R"(<behavior id="1" name="n" type="actor"><int id="1" name="a" hidden="false"/></behavior>)",
         "int is missing attribute fullname"}};
    for (auto [xml, text] : cases) {
        // Fresh for each case, so a read that raises nothing compares "" with the expected text
        // and fails.
        std::string error;
        try {
            read(xml);
        } catch (const fw::ScriptError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, text);
    }
}
