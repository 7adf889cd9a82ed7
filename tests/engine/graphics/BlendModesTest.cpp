/*
 * Checks the lookup from lower-case names to the framework's blend modes, both directly and
 * through the class information used for access by name. Names without an entry give no value
 * rather than a default mode.
 */
#include <gtest/gtest.h>

#include "engine/graphics/BlendModes.h"
#include "framework/rt/Reflect.h"

using brisane::BlendModes;
using fw::BlendMode;

TEST(BlendModes, LowerCaseNamesOnly)
{
    EXPECT_EQ(BlendModes::get("normal"), BlendMode::NORMAL);
    EXPECT_EQ(BlendModes::get("add"), BlendMode::ADD);
    EXPECT_EQ(BlendModes::get("hardlight"), BlendMode::HARDLIGHT);
    EXPECT_EQ(BlendModes::get("subtract"), BlendMode::SUBTRACT);
    EXPECT_EQ(BlendModes::get("layer"), std::nullopt); // the framework's LAYER has no name here
    EXPECT_EQ(BlendModes::get("Normal"), std::nullopt);
    EXPECT_EQ(BlendModes::get(""), std::nullopt);
    EXPECT_EQ(BlendModes::stringBlendMap()->size(), 13u);

    const fw::ClassInfo& info = BlendModes::staticClassInfo();
    const fw::Dynamic add[] = {"multiply"}, unknown[] = {"LAYER"}, none[] = {fw::Dynamic()};
    // Called by name, the mode comes back in its upper-case text form, and a missing mode or a
    // null name comes back as null.
    EXPECT_EQ(info.findStatic("get")->call(add).toString(), "MULTIPLY");
    EXPECT_TRUE(info.findStatic("get")->call(unknown).isNull());
    EXPECT_TRUE(info.findStatic("get")->call(none).isNull());
    EXPECT_EQ(info.findStatic("stringBlendMap")->get().asStringMap()->get("screen").toString(), "SCREEN");
}
