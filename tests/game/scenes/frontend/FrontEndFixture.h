#pragma once
// What the front end's tests share: tapping controls, counting sounds,
// reading game attributes and the strings drawn in a step.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"

namespace game_test {

inline fw::ArrayPtr texts(std::initializer_list<const char*> entries)
{
    auto list = fw::newArray();
    for (const char* e : entries) list->push_back(e);
    return list;
}

class FrontEnd : public GameFixture {
protected:
    // Presses and releases a control, a step each.
    void tap(const std::string& control, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            press(control);
            step();
            release(control);
            step();
        }
    }
    fw::Dynamic game(const std::string& name) { return engine().getGameAttribute(name); }
    std::vector<std::string> list(const std::string& name)
    {
        std::vector<std::string> out;
        const fw::Dynamic v = game(name);
        if (v.isArray())
            for (const fw::Dynamic& e : *v.asArray()) out.push_back(e.toString());
        return out;
    }
    int plays(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [&](const SoundEvent& e) { return e.what == "play" && e.soundID == soundID; }));
    }
    int loops(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [&](const SoundEvent& e) { return e.what == "loop" && e.soundID == soundID; }));
    }
    // The strings drawn with the font in the last frame that drew any of
    // them after step `since` (frames are not drawn at every step).
    std::vector<DrawnString> drawnAfter(int font, int since) const
    {
        int last = -1;
        for (const DrawnString& s : strings)
            if (s.fontID == font && s.step > since) last = s.step;
        std::vector<DrawnString> out;
        for (const DrawnString& s : strings)
            if (s.fontID == font && s.step == last) out.push_back(s);
        return out;
    }
    // What a few steps from now draw with the font.
    std::vector<DrawnString> drawnNext(int font)
    {
        const int since = now();
        step(3);
        return drawnAfter(font, since);
    }
    // The x at which `text` in the font is centred on `centre`.
    static double centred(int font, const std::string& text, double centre)
    {
        auto f = brisane::Script::getFont(font);
        return centre - f->font->getTextWidth(text) / brisane::Engine::SCALE / 2;
    }
    int liveOfType(int typeID)
    {
        int n = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) ++n;
        return n;
    }
    std::vector<std::shared_ptr<brisane::Actor>> ofType(int typeID)
    {
        std::vector<std::shared_ptr<brisane::Actor>> out;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) out.push_back(a);
        return out;
    }
    // The scene switch requests accepted so far.
    std::vector<SceneSwitch> accepted() const
    {
        std::vector<SceneSwitch> out;
        for (const SceneSwitch& s : switches)
            if (s.accepted) out.push_back(s);
        return out;
    }
    fw::Dynamic sceneValue(const std::string& script, const std::string& field)
    {
        return brisane::Script::getValueForScene(script, field);
    }
    // Whether any trace so far holds `text`.
    bool traced(const std::string& text) const { return traces.contains(text); }

    static constexpr const char* FADE_OUT = "com.brisane.graphics.transitions.FadeOutTransition";
    static constexpr const char* FADE_IN = "com.brisane.graphics.transitions.FadeInTransition";
    static constexpr const char* CIRCLE = "com.brisane.graphics.transitions.CircleTransition";
    static constexpr const char* BLINDS = "com.brisane.graphics.transitions.BlindsTransition";
};

} // namespace game_test
