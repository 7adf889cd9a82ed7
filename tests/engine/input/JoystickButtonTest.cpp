/*
 * Checks how an ID text becomes the number list a, and how the resulting buttons compare and
 * answer access by name.
 */
#include <gtest/gtest.h>

#include "engine/input/JoystickButton.h"
#include "framework/rt/Dynamic.h"

using brisane::JoystickButton;

TEST(JoystickButton, FromIDParsesEveryKindOfGamepadID)
{
    // The first number is the device and the second the kind, which fixes the rest: 0 is an axis
    // with index and sign, 1 a hat with x and y, 2 a button with its number. Text that fits no
    // kind becomes button 0 of device 0.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"0, up hat", {0, 1, 1, -1}},
        {"0, down hat", {0, 1, 1, 1}},
        {"3, left hat", {3, 1, 0, -1}},
        {"0, right hat", {0, 1, 0, 1}},
        {"0, middle hat", {0, 1, 0, 0}},
        {"2, +axis 3", {2, 0, 3, 1}},
        {"1, -axis 0", {1, 0, 0, -1}},
        {"3 +axis 4", {3, 0, 4, 1}}, // no comma: the device is read from the whole text
        {"axis", {0, 0, 0, -1}},
        {"1, 7", {1, 2, 7}},
        {"0x1, 12", {1, 2, 12}},
        {"", {0, 2, 0}},
        {"junk", {0, 2, 0}},
    };
    for (const auto& [id, a] : cases) {
        auto b = JoystickButton::fromID(id);
        EXPECT_EQ(b->id, id);
        EXPECT_EQ(b->a, a) << id;
    }
}

TEST(JoystickButton, EqualsComparesIDTextsAndFieldsAreReachableByName)
{
    auto a = JoystickButton::fromID("0, 3");
    EXPECT_TRUE(a->equals(JoystickButton::fromID("0, 3")));
    // Only the texts are compared, so a missing space is enough to make two IDs differ.
    EXPECT_FALSE(a->equals(JoystickButton::fromID("0,3")));
    EXPECT_FALSE(a->equals(nullptr));

    fw::Dynamic list = fw::getField(a, "a");
    ASSERT_TRUE(list.isArray());
    EXPECT_EQ(list.asArray()->size(), 3u);
    EXPECT_EQ((*list.asArray())[2].asInt(), 3);
    const fw::Dynamic args[] = {fw::Dynamic(a)};
    EXPECT_TRUE(fw::callMethod(JoystickButton::fromID("0, 3"), "equals", args).asBool());
    EXPECT_EQ(fw::Registry::get().getStatic("com.brisane.JoystickButton", "BUTTON").asInt(), 2);
}
