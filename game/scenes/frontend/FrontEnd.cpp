/*
 * Gives the front end's scenes small helpers: sound and scene calls passed on to Script, a
 * progress test on "Game List", text centred by its measured width, a filtered name for the
 * gamepad mapping and a starting pad layout. The layout gives way to any mapping already present,
 * so a mapping meant to win has to be in place before it.
 */
#include "game/scenes/frontend/FrontEnd.h"

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/input/Input.h"
#include "engine/models/Font.h"
#include "game/behaviours/progress/ProgressAttributes.h"

namespace scripts::frontend {

using brisane::Script;

void play(int id) { Script::playSound(Script::getSound(id)); }

void switchTo(int sceneID, std::shared_ptr<brisane::Transition> leave, std::shared_ptr<brisane::Transition> enter)
{
    Script::switchScene(sceneID, std::move(leave), std::move(enter));
}

bool hasProgress()
{
    auto flags = progress::list(progress::GameList);
    return flags && !flags->empty();
}

double centredX(const std::shared_ptr<brisane::Font>& font, const std::string& text, double centre)
{
    // Without a font there is no width to measure, so the text then starts at the centre.
    if (!font || !font->font) return centre;
    // The measured width is in scaled pixels: 200 at a scale of 2 is 100 units, so the text starts
    // 50 left of the centre.
    return centre - font->font->getTextWidth(text) / brisane::Engine::SCALE / 2;
}

void drawCentred(brisane::G& g, const std::string& text, double centre, double y)
{
    g.drawString(text, centredX(g.font ? g.font : g.defaultFont, text, centre), y);
}

std::string gamepadConfigName(const fw::Dynamic& value)
{
    constexpr size_t kMaxLength = 32;
    std::string out;
    // Bytes are tested one by one, so "Pad #1/x" gives "Pad1x", and a letter outside ASCII is
    // dropped. The limit counts the kept characters, not those read.
    for (unsigned char c : value.toString()) {
        if (out.size() == kMaxLength) break;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            out += char(c);
    }
    return out.empty() ? "Default" : out;
}

void mapDefaultPadLayout()
{
    using brisane::Input;
    if (Input::_joyControlMap && Input::_joyControlMap->size() > 0) return;
    static const std::pair<const char*, const char*> kLayout[] = {
        {"0, up hat", "up"},   {"0, down hat", "down"}, {"0, left hat", "left"}, {"0, right hat", "right"},
        {"0, 0", "action1"},   {"0, 1", "action2"},     {"0, 6", "enter"},
    };
    for (const auto& [button, control] : kLayout) Input::mapJoystickButton(button, control);
}

} // namespace scripts::frontend
