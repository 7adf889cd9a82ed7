/*
 * Two strings hold what the bubbles say: timed tasks write them and the draw listener reads them.
 * At the start init fills both, starts the first cycle and repeats it every 12 s, and startCycle
 * queues one task for each row of the table. While the engine is paused the listener draws a fixed
 * taunt in the upper place and leaves both strings as they are.
 */
#include "game/behaviours/creatures/ActorEvents_2393.h"

#include <array>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"

namespace scripts {

namespace {

constexpr int kSpeechFont = 1650;
constexpr double kCycleMs = 12000;
constexpr const char* kSilent = " ";
constexpr const char* kGreatest = " (i_am_the_greatest_lantern_the>world_has_ever_known)";
constexpr const char* kTaunt = "(you_think_you>can_pause_me?)";
// Bubbles are centred on this x, the upper one drawn at kOverY, the lower at kUnderY.
constexpr double kCentreX = 20, kOverY = -30, kUnderY = 40;

// One change of one bubble, ms after the cycle starts. A bubble keeps its text until a later row
// for the same bubble replaces it, which is why there are rows that only set kSilent.
struct Line {
    double ms;
    bool over; // the upper bubble, else the lower
    const char* text;
};
// The cats line (at 7800) is the one that differs in the first cycle.
constexpr std::array<Line, 11> kCycle = {{{1800, false, " (bask_in_my_light_and_my_glory)"},
                                          {2000, true, kSilent},
                                          {3800, true, " (i_am_the_true>star_of_this_game!)"},
                                          {4000, false, kSilent},
                                          {5800, false, " (i_finished_this_game_in_just_10_minutes!)"},
                                          {6000, true, kSilent},
                                          {7800, true, " (i_know_where>all_the_cats_are!)"},
                                          {8000, false, kSilent},
                                          {9800, false, "  (the_final_boss_is_a_giant_skeleton!)"},
                                          {10000, true, kSilent},
                                          {11800, true, kGreatest}}};
constexpr const char* kFirstCatsLine = " (i_know_where>all_the_cats_are)";

// Draws the text centred on kCentreX at y, in the speech font.
void drawCentred(brisane::G& g, const std::string& text, double y)
{
    const auto font = brisane::Script::getFont(kSpeechFont);
    g.setFont(font);
    // Without a loaded font the width counts as 0 and the text starts at kCentreX. The width is
    // divided by the engine scale before it is halved: 120 at a scale of 2 moves the start 30 to
    // the left, to x -10.
    const double width = font && font->font ? font->font->getTextWidth(text) : 0;
    g.drawString(text, kCentreX - width / brisane::Engine::SCALE * 0.5, y);
}

} // namespace

void ActorEvents_2393::init()
{
    actor->moveToTop();
    set(_SpeechOver, std::string(kGreatest));
    set(_SpeechUnder, std::string(kSilent));
    startCycle(true);
    addWhenDrawingListener(nullptr, [this](const std::shared_ptr<brisane::G>& g) {
        if (theEngine().isPaused()) {
            drawCentred(*g, kTaunt, kOverY);
            return;
        }
        drawCentred(*g, _SpeechOver, kOverY);
        drawCentred(*g, _SpeechUnder, kUnderY);
    });
    runPeriodically(
        kCycleMs,
        [this] {
            if (!wrapperEnabled()) return;
            set(_SpeechUnder, std::string(kSilent));
            // Only the lower bubble is cleared before this. The upper one still shows the line set
            // at 11800 and keeps it until the row at 2000 of the new cycle, 2200 ms in all.
            startCycle(false);
        },
        actor);
}

void ActorEvents_2393::startCycle(bool first)
{
    for (const Line& line : kCycle) {
        // The 7800 has to equal the ms of the cats row; if that row moves, the first cycle falls
        // back to the table's text.
        const std::string text = first && line.ms == 7800 ? kFirstCatsLine : line.text;
        runLater(
            line.ms,
            [this, over = line.over, text] {
                if (over) set(_SpeechOver, text);
                else set(_SpeechUnder, text);
            },
            actor);
    }
}

const fw::ClassInfo& ActorEvents_2393::staticClassInfo()
{
    static const fw::ClassInfo info = declare<Self>("scripts.ActorEvents_2393")
                                          .attribute("Speech Under", BR_MEMBER(_SpeechUnder))
                                          .attribute("Speech Over", BR_MEMBER(_SpeechOver))
                                          .build();
    return info;
}

} // namespace scripts
