/*
 * Builds the credits as a fixed table of rows and draws it relative to an actor that drifts
 * upwards. init starts the timers and update listeners, and the drawing listener reads the
 * anchor's screen position to place the rows. The row numbers in kHeadings and in creditLines()
 * describe the same layout and have to change together.
 */
#include "game/scenes/frontend/SceneEvents_98.h"

#include <algorithm>
#include <array>

#include "engine/graphics/G.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "game/behaviours/progress/ProgressAttributes.h"
#include "game/scenes/frontend/StoryScenes.h"
#include "game/scenes/levels/LevelFrame.h"

namespace scripts {

using brisane::Actor;

namespace {

constexpr std::array<size_t, 12> kHeadings = {2, 15, 22, 29, 36, 43, 51, 58, 67, 78, 101, 246};
constexpr size_t kLineCount = 279;

// Pads to three digits: 7 becomes "007" and 137 stays as it is. The min keeps the unsigned
// subtraction from wrapping for numbers of four digits or more.
std::string numbered(const char* what, int n)
{
    std::string digits = std::to_string(n);
    return what + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits;
}

} // namespace

fw::ArrayPtr SceneEvents_98::creditLines()
{
    // Rows not assigned below stay empty and form the gaps between sections. The highest row
    // written is 274, inside the 279.
    std::vector<std::string> line(kLineCount);
    line[0] = "the yorvane team presents";
    line[2] = "(a_game_by_the_yorvane_team)";
    const struct {
        size_t heading;
        const char* title;
        std::vector<size_t> names;
    } sections[] = {
        {15, "(design)", {18}},
        {22, "(art_and_animation)", {25}},
        {29, "(music_and_sound_design)", {32}},
        {36, "(additional_compositions)", {39}},
        {43, "(additional_voice)", {46, 47}},
        {51, "(additional_writing)", {54}},
        {58, "(cultural_consultant)", {61, 62}},
        {67, "(testers)", {70, 71, 72, 73}},
    };
    // The count runs on across the sections: design gets 001, and the four testers get 010 to 013.
    int person = 0;
    for (const auto& s : sections) {
        line[s.heading] = s.title;
        for (size_t at : s.names) line[at] = numbered("team member ", ++person);
    }
    line[78] = "(backer_character_designs)";
    int design = 0;
    // Row 94 is left blank without using up a number, so row 93 holds design 013, row 95 holds 014
    // and row 97 holds 016.
    for (size_t at = 81; at <= 97; ++at)
        if (at != 94) line[at] = numbered("character design by backer ", ++design);
    line[101] = "(crowdfunding_backers)";
    line[103] = "in order of backing";
    // Row 105 is backer 001 and row 241 is backer 137.
    for (size_t at = 105; at <= 241; ++at) line[at] = numbered("backer ", int(at - 104));
    line[246] = "(special_thanks)";
    for (size_t at = 249; at <= 267; ++at) line[at] = numbered("friend ", int(at - 248));
    line[268] = "and";
    line[269] = "everyone who supported this game";
    line[273] = "yorvane and its characters belong to the yorvane team";
    line[274] = "made with care by the yorvane team";

    auto list = fw::newArray({});
    for (const std::string& text : line) list->push_back(fw::Dynamic(text));
    return list;
}

bool SceneEvents_98::isHeading(size_t index)
{
    return std::find(kHeadings.begin(), kHeadings.end(), index) != kHeadings.end();
}

void SceneEvents_98::init()
{
    hideCursor();
    withActor(WALKER, [](Actor& a) {
        a.makeAlwaysSimulate();
        a.setAnimation("Walk Left End");
    });
    makeAlwaysSimulated({ANCHOR, SECOND_ANCHOR});
    progress::loadProgress([](bool) {
        // The two seconds count from the end of the load, not from the start of the scene.
        runLater(2000, [] { playSoundOnChannel(getSound(TUNE), TUNE_CHANNEL); });
    });
    // The end is fixed by time alone, however far the lines have scrolled.
    runLater(ROLL_MS, [] {
        fadeOutForAllSounds(2);
        story::fadeToScene(story::RESULT_SCENE, 2, 1);
    });
    addWhenDrawingListener(nullptr, [this](std::shared_ptr<brisane::G> g) {
        if (g) drawLines(*g);
    });
    addWhenUpdatedListener(nullptr, [] {
        for (int id : {ANCHOR, SECOND_ANCHOR}) withActor(id, [](Actor& a) { a.setYVelocity(-2); });
    });
    addWhenUpdatedListener(nullptr, [] {
        const auto walker = getActor(WALKER), marker = getActor(MARKER);
        if (!walker || !marker || !walker->isAlive()) return;
        // The walker stops once it is left of the marker; at equal x it still moves.
        walker->setXVelocity(marker->getX() > walker->getX() ? 0 : -0.5);
    });
}

// Centres each row by its own width: a text 100 wide on a middle of 240 starts at 190. Row 15 is
// drawn 150 below the anchor, and empty rows still take their 10 pixels.
void SceneEvents_98::drawLines(brisane::G& g)
{
    const auto anchor = getActor(ANCHOR);
    if (!anchor || !_Credits) return;
    const double top = anchor->getScreenY(), middle = getScreenWidth() / 2.0;
    for (size_t i = 0; i < _Credits->size(); ++i) {
        const int font = isHeading(i) ? HEADING_FONT : BODY_FONT;
        const std::string text = (*_Credits)[i].toString();
        story::drawIn(g, font, text, middle - story::textWidth(font, text) / 2, top + LINE_SPACING * double(i));
    }
}

const fw::ClassInfo& SceneEvents_98::staticClassInfo()
{
    static const fw::ClassInfo info =
        declare<Self>("scripts.SceneEvents_98").attribute("Credits", BR_MEMBER(_Credits)).build();
    return info;
}

} // namespace scripts
