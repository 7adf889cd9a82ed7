#pragma once
// What the temple scenes' tests share: a scene started with its progress,
// the save written and read back, moving an actor into a region, the
// sounds of a channel, widths in a font and the strings of the last step.

#include <algorithm>
#include <string>
#include <vector>

#include "../../behaviours/progress/ProgressScenes.h"
#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "framework/rt/Reflect.h"

namespace game_test {

class TempleScene : public ProgressScene {
protected:
    static constexpr int HALLWAY = 47, MAP = 24;
    static constexpr int MUSIC = 1699, FANFARE = 2388, BANNER_FONT = 1659, SPEECH_FONT = 1650;

    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    int count(const char* flag)
    {
        const auto l = list("Game List");
        return int(std::count(l.begin(), l.end(), std::string(flag)));
    }
    // Writes of the save file (its backup aside).
    int saved() const
    {
        return int(std::count_if(saves.begin(), saves.end(), [](const SaveWrite& w) { return w.file == "mySave.sol"; }));
    }
    // Puts the actor's top-left corner inside the region and runs a step.
    void enter(int actorID, int regionID)
    {
        const auto r = brisane::Script::getRegion(regionID);
        ASSERT_TRUE(r) << regionID;
        const auto a = actor(actorID);
        a->setX(r->getX() + 4);
        a->setY(r->getY() + 4);
        a->setXVelocity(0);
        step();
    }
    // Switches to a scene the way a door does and waits for it.
    void go(int sceneID)
    {
        const size_t before = loads.size();
        engine().switchScene(sceneID, nullptr, nullptr);
        ASSERT_TRUE(stepUntil([&] { return loads.size() > before && loads.back().sceneID == sceneID; }, 400));
        switches.clear();
        step();
    }
    // The scene script's field, by name.
    fw::Dynamic field(const std::string& behaviour, const std::string& name)
    {
        const auto b = engine().behaviors->find(behaviour);
        return b && b->script ? fw::getField(b->script, name) : fw::Dynamic();
    }
    bool loopsOn(int channel, int sound) const
    {
        for (const SoundEvent& e : soundsOn(channel))
            if (e.what == "loop" && e.soundID == sound) return true;
        return false;
    }
    static double width(int font, const std::string& text)
    {
        return brisane::Script::getFont(font)->font->getTextWidth(text) / brisane::Engine::SCALE;
    }
    const DrawnString* drawn(const std::string& text) const
    {
        for (const DrawnString& s : strings)
            if (s.step == now() && s.text == text) return &s;
        return nullptr;
    }
    // The one switch asked for, with its transitions.
    void expectSwitch(int scene, const std::string& kind, double leaveSeconds, double enterSeconds)
    {
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches[0].sceneID, scene);
        EXPECT_NE(switches[0].leave.find(kind), std::string::npos) << switches[0].leave;
        EXPECT_NE(switches[0].enter.find(kind), std::string::npos) << switches[0].enter;
        EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, leaveSeconds);
        EXPECT_DOUBLE_EQ(switches[0].enterSeconds, enterSeconds);
    }
    int fadesOut() const
    {
        return int(std::count_if(sounds.begin(), sounds.end(), [](const SoundEvent& e) { return e.what == "fade out"; }));
    }
};

} // namespace game_test
