// The creatures that fight and steal: every class registered by its dotted
// name, and their test area loading without a complaint.

#include "FighterCreatures.h"
#include "framework/rt/Reflect.h"

namespace game_test {

TEST(FighterCreatureClasses, EveryClassIsRegisteredByItsDottedName)
{
    for (const char* name :
         {"scripts.ActorEvents_1130", "scripts.ActorEvents_1128", "scripts.Design_139_139_KappaBehaviour",
          "scripts.Design_309_309_TanukiBehaviour", "scripts.Design_707_707", "scripts.ActorEvents_765",
          "scripts.ActorEvents_2391", "scripts.Design_313_313_DorotaboMovement",
          "scripts.Design_227_227_JinmenjuBehaviour", "scripts.Design_69_69_HitotsumeKozoWalking",
          "scripts.Design_88_88"})
        EXPECT_TRUE(fw::Registry::get().find(name)) << name;
}

TEST_F(FighterCreatures, TheTestAreaLoadsWithoutAComplaint)
{
    play();
    for (const std::string& line : traces.lines())
        for (const char* complaint : {"Could not", "Warning", "Error", "Invalid", "Null"})
            EXPECT_EQ(line.find(complaint), std::string::npos) << line;
    step(200);
    for (const std::string& line : traces.lines()) EXPECT_EQ(line.find("Error"), std::string::npos) << line;
}

} // namespace game_test
