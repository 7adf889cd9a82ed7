/*
 * Fills the w by h area from the top left corner with a vertical gradient, drawn as one quad with
 * a colour at each corner; the x and y arguments are not used.
 */
#include "engine/models/GradientBackground.h"

#include "framework/display/Graphics.h"
#include "framework/render/DrawList.h"
#include "framework/rt/Reflect.h"

namespace brisane {

void GradientBackground::draw(fw::Graphics* g, int /*x*/, int /*y*/, int w, int h)
{
    if (!g) return;
    g->clear();
    // One untextured quad whose colours run from the top edge to the bottom.
    const uint32_t top = fw::DrawList::packColor(uint32_t(topColor) & 0xFFFFFF, 1);
    // The mask keeps the low 24 bits, so a negative value such as -1 is packed as 0xFFFFFF.
    const uint32_t bottom = fw::DrawList::packColor(uint32_t(bottomColor) & 0xFFFFFF, 1);
    const float fw_ = float(w), fh = float(h);
    // Corners run top left, top right, bottom right, bottom left, so the first two carry the top
    // colour.
    g->drawQuads(nullptr, false, fw::BlendMode::NORMAL,
                 {{0, 0, 0, 0, top}, {fw_, 0, 1, 0, top}, {fw_, fh, 1, 1, bottom}, {0, fh, 0, 1, bottom}});
}

const fw::ClassInfo& GradientBackground::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<GradientBackground>(
                                          "com.brisane.models.background.GradientBackground", &Resource::staticClassInfo())
                                          .field("topColor", &GradientBackground::topColor)
                                          .field("bottomColor", &GradientBackground::bottomColor)
                                          .build();
    return info;
}

} // namespace brisane
