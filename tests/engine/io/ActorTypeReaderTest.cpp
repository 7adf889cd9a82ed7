/*
 * Builds actor entries as XML text, runs them through ActorTypeReader and checks the resulting
 * ActorType, its body definition and its behaviours. The read helper starts from a complete set of
 * attributes, so each test states only what it changes. Behaviours come from two places, the
 * attached snippets and the event script attribute, and both end up in behaviorValues under their
 * ID. Unusable numbers are replaced and traced, whereas missing required attributes raise an
 * error.
 */
#include <gtest/gtest.h>

#include <map>

#include "GameDataFixture.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/io/ActorTypeReader.h"
#include "engine/models/ActorType.h"
#include "framework/rt/Trace.h"

using namespace brisane;

namespace {

class ActorTypeReaderTest : public brisane::test::GameDataTest {
protected:
    // An actor entry with every attribute, `changes` replacing some of them.
    static std::shared_ptr<ActorType> read(const std::map<std::string, std::string>& changes,
                                           const std::string& snippets = "")
    {
        std::map<std::string, std::string> a = {
            {"fixedrot", "false"}, {"bodytype", "2"},   {"ldamp", "0.1"},       {"adamp", "0"},
            {"fric", "0.5"},       {"rest", "0"},       {"mass", "2"},          {"inertia", "0"},
            {"ignoreg", "false"},  {"continuous", "true"}, {"sprite", "9"},     {"gid", "4"},
            {"physicsMode", "1"},  {"ascale", "true"},  {"pausable", "false"}, {"eventsnippetid", ""}};
        // Assigning by key replaces a default or adds a new attribute, so no attribute is written
        // twice.
        for (const auto& [k, v] : changes) a[k] = v;
        std::string xml = "<actor";
        for (const auto& [k, v] : a) xml += " " + k + "=\"" + v + "\"";
        xml += "><snippets>" + snippets + "</snippets></actor>";
        // The cast gives null if the reader returned something other than an ActorType.
        return std::dynamic_pointer_cast<ActorType>(
            ActorTypeReader().read(5, 1, "actor", "Hero", XmlAccess::parse(xml, "resources.xml")));
    }
};

} // namespace

TEST_F(ActorTypeReaderTest, BodyDefinitionAndFlags)
{
    auto t = read({});
    EXPECT_EQ(t->ID, 5);
    EXPECT_EQ(t->atlasID, 1);
    EXPECT_EQ(t->toString(), "Hero");
    EXPECT_EQ(t->spriteID, 9);
    EXPECT_EQ(t->groupID, 4);
    EXPECT_EQ(t->physicsMode, 1);
    EXPECT_TRUE(t->autoScale);
    EXPECT_FALSE(t->pausable);
    EXPECT_FALSE(t->ignoreGravity);
    EXPECT_EQ(t->bodyDef.type, b2_dynamicBody);
    // 0.1 has no exact binary form, so it is compared with float tolerance. The friction of 0.5 is
    // exact and can be compared directly.
    EXPECT_FLOAT_EQ(t->bodyDef.linearDamping, 0.1f);
    EXPECT_EQ(t->bodyDef.friction, 0.5);
    EXPECT_EQ(t->bodyDef.mass, 2);
    EXPECT_TRUE(t->bodyDef.bullet);
    EXPECT_FALSE(t->bodyDef.allowSleep);
    EXPECT_TRUE(t->bodyDef.awake);
    // The body definition has its own groupID, 3 here, which is not the 4 read from gid into the
    // type.
    EXPECT_EQ(t->bodyDef.groupID, 3);
    EXPECT_TRUE(t->behaviorValues->size() == 0);
}

TEST_F(ActorTypeReaderTest, BodyTypesAndGravity)
{
    // Only the exact texts "0" and "1" choose static and kinematic; "", "static" and "00" all give
    // a dynamic body. The first two kinds make the type ignore gravity but leave the body
    // definition's flag alone. "True" with a capital does not count as true.
    struct Case {
        const char* bodytype;
        const char* ignoreg;
        b2BodyType type;
        bool typeIgnores, defIgnores;
    } cases[] = {{"0", "false", b2_staticBody, true, false}, {"1", "false", b2_kinematicBody, true, false},
                 {"2", "false", b2_dynamicBody, false, false}, {"", "false", b2_dynamicBody, false, false},
                 {"static", "false", b2_dynamicBody, false, false}, {"2", "true", b2_dynamicBody, true, true},
                 {"00", "True", b2_dynamicBody, false, false}};
    for (const Case& c : cases) {
        auto t = read({{"bodytype", c.bodytype}, {"ignoreg", c.ignoreg}});
        EXPECT_EQ(t->bodyDef.type, c.type) << c.bodytype;
        EXPECT_EQ(t->ignoreGravity, c.typeIgnores) << c.bodytype;
        EXPECT_EQ(t->bodyDef.ignoreGravity, c.defIgnores) << c.bodytype;
    }
}

TEST_F(ActorTypeReaderTest, UnusableBodyNumbersAreReplaced)
{
    fw::TraceCapture trace;
    // One case each of not a number, negative, too large for a double, and no number at all. Every
    // one becomes 0 and leaves one trace line, hence the four lines below.
    auto t = read({{"ldamp", "nan"}, {"adamp", "-2"}, {"mass", "1e999"}, {"inertia", "x"}});
    EXPECT_EQ(t->bodyDef.linearDamping, 0);
    EXPECT_EQ(t->bodyDef.angularDamping, 0);
    EXPECT_EQ(t->bodyDef.mass, 0);
    EXPECT_EQ(t->bodyDef.aMass, 0);
    EXPECT_EQ(trace.lines().size(), 4u);
}

TEST_F(ActorTypeReaderTest, EventScripts)
{
    // A null key means that no event script is expected. In those rows the attached behaviour 57
    // must survive with its one value.
    const std::pair<const char*, const char*> cases[] = {{"-1", nullptr}, {"", nullptr}, {"57", "57"}, {"abc", "abc"}};
    for (auto [text, key] : cases) {
        auto t = read({{"eventsnippetid", text}}, R"(<b enabled="true" id="57"><v id="1" val="x"/></b>)");
        if (!key) {
            EXPECT_EQ(t->behaviorValues->get("57").as<BehaviorInstance>()->values->size(), 1u) << text;
            continue;
        }
        auto event = t->behaviorValues->get(key).as<BehaviorInstance>();
        ASSERT_NE(event, nullptr) << text;
        // "abc" has no number to read, so the behaviour ID is 0 while the map key keeps the text.
        EXPECT_EQ(event->behaviorID, std::string(text) == "abc" ? 0 : 57);
        // For "57" the script shares its ID with the attached behaviour and replaces it, so the
        // attached value is gone.
        EXPECT_EQ(event->values->size(), 0u);
        EXPECT_TRUE(event->enabled);
    }
}

TEST_F(ActorTypeReaderTest, AttachedBehaviours)
{
    auto t = read({}, R"(
      <b enabled="True" id="1"/>
      <b enabled="false" id="2"/>
      <b enabled="true" id="3"><v id="first" val="earlier"/></b>
      <b enabled="true" id="3"><v id="only" val="later"/></b>
      <b enabled="true" id="4">
        <v id="list" val="" list="1"><text order="2" value="A"/><text order="0" value="B"/><text order="1" value="C"/></v>
      </b>)");
    const fw::StringMap& v = *t->behaviorValues;
    // Behaviours 1 and 2 are left out, as "True" and "false" both fail the exact test for "true".
    // Of the two entries with ID 3 the later replaces the earlier whole; their values are not
    // merged.
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(v.get("3").as<BehaviorInstance>()->values->keys(), std::vector<std::string>{"only"});
    // Orders 2, 0, 1 in that sequence give the second, third and first item.
    EXPECT_EQ(v.get("4").as<BehaviorInstance>()->values->get("list").toString(), "[B,C,A]");
}

TEST_F(ActorTypeReaderTest, AttributeValuesListsAndMaps)
{
    auto t = read({}, R"(<b enabled="true" id="3">
        <v id="text" val="hello"/>
        <v id="kept" val="keep me" list="3"><number order="0" value="1"/></v>
        <v id="list" val="" list="1">
          <text order="2" value="first"/><NUMBER order="0" value="2.5"/><bool order="1" value="true"/>
          <list order="9"><i order="0" value="a"/><i order="3" value="d"/><i order="-1" value="x"/></list>
          <map order="-1"><i key="k" value="v"/></map>
          <unknown order="0" value="skipped"/>
        </v>
        <v id="map" val="" list="2"><boolean key="b" value="True"/><text key="t" value="x"/><odd key="o"/></v>
      </b>)");
    auto b = t->behaviorValues->get("3").as<BehaviorInstance>();
    EXPECT_EQ(b->behaviorID, 3);
    EXPECT_EQ(b->values->get("text").asString(), "hello");
    EXPECT_EQ(b->values->get("kept").asString(), "keep me");
    // The outcome is that of inserting each item at its order in turn: "first" stands alone, 2.5
    // goes before it, true between them, and the list with order 9 at the end. Order -1 then
    // places the map before the last item. Inside the nested list orders are plain indices: gaps
    // become null and -1 is dropped.
    EXPECT_EQ(b->values->get("list").toString(), "[2.5,true,first,{k => v},[a,null,null,d]]");
    EXPECT_TRUE(b->values->get("list").asArray()->at(0).isFloat());
    // Type names such as NUMBER match in any case, but the value "True" reads as false. The entry
    // of unknown type is skipped.
    EXPECT_EQ(b->values->get("map").toString(), "{b => false, t => x}");
}

TEST_F(ActorTypeReaderTest, HugeNestedListOrdersAreSkipped)
{
    fw::TraceCapture trace;
    auto t = read({}, R"(<b enabled="true" id="3"><v id="l" val="" list="1">
        <list order="0"><i order="2000000000" value="far"/><i order="1" value="near"/></list></v></b>)");
    // Only the far item is dropped, with one trace line, so the list is not grown to its index.
    // Order 1 for the near item leaves a null at index 0.
    EXPECT_EQ(t->behaviorValues->get("3").as<BehaviorInstance>()->values->get("l").toString(), "[[null,near]]");
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST_F(ActorTypeReaderTest, MissingItemsRaiseTheTextErrors)
{
    // fixedrot is present, so bodytype is the first required attribute found missing and the one
    // named.
    EXPECT_EQ(errorOf([] {
                  ActorTypeReader().read(1, 0, "actor", "A", XmlAccess::parse(R"(<actor fixedrot="true"/>)", "r.xml"));
              }),
              "actor is missing attribute bodytype");
    EXPECT_EQ(errorOf([&] { read({}, R"(<b enabled="true"/>)"); }), "b is missing attribute id");
}
