/*
 * Checks how an attribute turns its stored value into a usable one according to its type name:
 * numbers, flags, colours, resources, scenes, references and collections. Most checks convert
 * through a throwaway attribute, while the last test holds on to its attributes to see when a
 * result is kept. Resources and scenes are looked up by id in game data that the test writes as
 * XML into the in-memory assets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../io/GameDataFixture.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/models/ActorType.h"
#include "engine/models/Font.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"

using namespace brisane;

namespace {

class AttributeTest : public brisane::test::GameDataTest {
protected:
    // A new Attribute is made for each call, so no kept result can leak from one check into the
    // next. The parent matters for "thisactor".
    static fw::Dynamic real(const std::string& type, const fw::Dynamic& value, fw::Object* parent = nullptr)
    {
        Attribute a(1, "field", "Field", value, type, parent, false);
        return a.getRealValue();
    }
};

} // namespace

TEST_F(AttributeTest, NumbersAndFlags)
{
    EXPECT_EQ(real("int", "12abc").asInt(), 12);
    EXPECT_EQ(real("int", "0x1F").asInt(), 31);
    EXPECT_EQ(real("int", "  -4").asInt(), -4);
    EXPECT_EQ(real("int", 7).asInt(), 7);
    // Text without a leading number gives null, not 0, so a caller can tell it from a real zero.
    EXPECT_TRUE(real("int", "abc").isNull());
    EXPECT_TRUE(real("int", "").isNull());
    EXPECT_EQ(real("int", " 0x1F").asInt(), 0); // hexadecimal only at the very start
    EXPECT_EQ(real("int", "-0x1F").asInt(), 0);
    EXPECT_EQ(real("actorgroup", "4").asInt(), 4);
    EXPECT_EQ(real("float", " 2.5e1x").asFloat(), 25);
    // Unlike the int type, which gives null, unreadable text becomes NaN here.
    EXPECT_TRUE(std::isnan(real("number", "x").asFloat()));
    EXPECT_TRUE(real("bool", "true").asBool());
    EXPECT_FALSE(real("boolean", "True").asBool());
    EXPECT_FALSE(real("bool", true).asBool()); // only the text "true" counts
}

TEST_F(AttributeTest, Colours)
{
    // Parts are read as red, green, blue, alpha and packed with alpha on top. A missing alpha is
    // 0, an unreadable part counts as 0, and an empty or null value is opaque black. Parts are not
    // clamped: 300 is 0x12C, so its high bit lands in the alpha byte.
    const std::pair<fw::Dynamic, int32_t> cases[] = {
        {"255,0,0,255", int32_t(0xFFFF0000u)}, {"255,0,0", 0x00FF0000},  {"", int32_t(0xFF000000u)},
        {fw::Dynamic(), int32_t(0xFF000000u)}, {"300,0,0,0", 0x012C0000}, {"1,x,3,4", 0x04010003}};
    for (const auto& [value, color] : cases) EXPECT_EQ(real("color", value).asInt(), color) << value.toString();
}

TEST_F(AttributeTest, ResourcesScenesAndReferences)
{
    // The XML has to be in place before the lookups below. The ids are distinct, so asking for 3
    // as another type shows that the type is checked too.
    assets->files[Data::RESOURCE_FILE] = R"(<resources><sound id="3" name="S" stream="false" loop="false" pan="0"
        volume="1" type="ogg"/><font id="5" name="F"/></resources>)";
    assets->files[Data::SCENE_FILE] = R"(<scenes><scene id="1" name="Map"/></scenes>)";
    GameModel::get()->loadScenes();
    EXPECT_NE(real("sound", "3").tryAs<Sound>(), nullptr);
    EXPECT_TRUE(real("sound", "5").isNull()); // a font is no sound
    EXPECT_NE(real("font", "5").tryAs<Font>(), nullptr);
    EXPECT_TRUE(real("actortype", "3").isNull());
    for (const fw::Dynamic& none : {fw::Dynamic(), fw::Dynamic("null"), fw::Dynamic("")})
        EXPECT_TRUE(real("sound", none).isNull());
    EXPECT_EQ(real("scene", "1").tryAs<Scene>()->name, "Map");
    EXPECT_TRUE(real("scene", "2").isNull());

    auto owner = std::make_shared<Behavior>(nullptr, nullptr, 1, "o", "", true, true, nullptr, "actor", false);
    // The word "thisactor" stands for the parent itself and gives null without one; a number stays
    // a plain id.
    EXPECT_EQ(real("actor", "thisactor", owner.get()).tryAs<Behavior>(), owner);
    EXPECT_TRUE(real("actor", "thisactor").isNull());
    EXPECT_EQ(real("actor", "12").asInt(), 12);
    EXPECT_EQ(real("region", "3").asInt(), 3);
    EXPECT_TRUE(real("joint", fw::Dynamic()).isNull());
    EXPECT_EQ(real("control", "action1").asString(), "action1");
    EXPECT_TRUE(real("no-such-type", "1").isNull());
}

TEST_F(AttributeTest, ListsAndMapsAndCaching)
{
    Attribute list(1, "l", "L", "", "list", nullptr, false);
    fw::Dynamic first = list.getRealValue();
    EXPECT_TRUE(first.isArray());
    EXPECT_EQ(list.getRealValue().identity(), first.identity()); // kept once computed
    Attribute other(2, "l", "L", "", "list", nullptr, false);
    // Equal input in a second attribute gives a separate array, so changing one list leaves the
    // other alone.
    EXPECT_NE(other.getRealValue().identity(), first.identity());
    EXPECT_TRUE(real("map", fw::Dynamic()).asStringMap()->size() == 0);
    fw::ArrayPtr given = fw::newArray({1, 2});
    // An array passed in is handed back as the same object, not copied.
    EXPECT_EQ(real("list", given).identity(), given.get());

    // A null result is not kept, so a later call converts again.
    Attribute missing(4, "s", "S", "9", "sound", nullptr, false);
    EXPECT_TRUE(missing.getRealValue().isNull());
    missing.value = "";
    missing.type = "list";
    EXPECT_TRUE(missing.getRealValue().isArray());
}
