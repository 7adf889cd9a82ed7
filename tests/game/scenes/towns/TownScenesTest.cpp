// The towns played in the harness: Town01's music and camera stretches,
// Town 02's covers, and Town 03's progress placement, camera rooms, exits,
// chatter, fax clerk and fetch quests, as a player would see and hear them.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/models/Font.h"
#include "engine/models/Region.h"
#include "framework/display/DisplayObjectContainer.h"
#include "framework/rt/Reflect.h"
#include "../../Complaints.h"

using brisane::Actor;
using brisane::Script;

namespace game_test {

namespace {

constexpr int MAP = 24, TOWN01 = 71, TOWN02 = 33, TOWN03 = 72;
constexpr int HEROINE = 4, SPEECH_FONT = 1650, PUFF = 2340;
constexpr const char* kCamera = "Camera Follow Player";
constexpr double STREET = 192; // the top of the towns' ground tiles

// Builds a fresh array on each call, so a scene that adds flags to its "Game List" changes no
// other test's list.
fw::ArrayPtr texts(std::initializer_list<const char*> entries)
{
    auto list = fw::newArray();
    for (const char* e : entries) list->push_back(e);
    return list;
}

class TownScenes : public GameFixture {
protected:
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    bool paused() { return engine().isPaused(); }
    // Counts the entries of "Game List" whose text equals the flag. A number rather than a yes or
    // no lets the tests catch a flag that was recorded twice.
    int count(const char* flag)
    {
        const auto list = game("Game List").asArray();
        return int(std::count_if(list->begin(), list->end(), [&](const fw::Dynamic& e) { return e.toString() == flag; }));
    }
    // Counts the loop starts recorded on the channel, not what is playing now. The number keeps
    // growing through a test: music that starts, gives way and comes back counts 2.
    int loops(int channel, int soundID) const
    {
        const auto on = soundsOn(channel);
        return int(std::count_if(on.begin(), on.end(),
                                 [&](const SoundEvent& e) { return e.what == "loop" && e.soundID == soundID; }));
    }
    // Counts the living actors of one type. The tests take it before and after an event and
    // compare the two, so actors of that type that were there already do no harm.
    int liveOfType(int typeID)
    {
        int n = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) ++n;
        return n;
    }
    // Puts the actor still at a left x (and a top y when given).
    void place(const std::shared_ptr<Actor>& a, double x, double y = NAN)
    {
        a->setX(x);
        // NAN is the default and means "leave the height alone". It has to be tested with isnan,
        // since NAN compares unequal even to itself.
        if (!std::isnan(y)) a->setY(y);
        // Without this the actor would carry the speed of its last walk or fall into the next step
        // and leave the exact spot a boundary test needs.
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    // Stands the actor on the street with its centre `dx` from the other actor's centre.
    void standBeside(const std::shared_ptr<Actor>& a, int other, double dx)
    {
        // setX takes a left edge, so half the actor's own width comes off the wanted centre. With
        // the other's centre at 100, dx -39 and a width of 20, x is 100 - 39 - 10 = 51. The top is
        // set so that the feet rest on STREET.
        place(a, actor(other)->getXCenter() + dx - a->getWidth() / 2, STREET - a->getHeight());
    }
    void moveInto(const std::shared_ptr<Actor>& a, int regionID)
    {
        // The actor is centred across the region with its feet on the region's bottom edge. The
        // assertion inside ends just this helper, not the calling test, which goes on with the
        // actor unmoved if the region is missing.
        auto r = Script::getRegion(regionID);
        ASSERT_TRUE(r) << "region " << regionID;
        place(a, r->getX() + r->getWidth() / 2 - a->getWidth() / 2, r->getY() + r->getHeight() - a->getHeight());
    }
    std::shared_ptr<Actor> heroine() { return actor(HEROINE); }
    // The strings of the speech font drawn in the last step.
    std::vector<DrawnString> said()
    {
        std::vector<DrawnString> out;
        for (const DrawnString& s : stringsAt(now()))
            if (s.fontID == SPEECH_FONT && !s.text.empty()) out.push_back(s);
        return out;
    }
    bool saidLine(const std::string& text)
    {
        const auto s = said();
        return std::any_of(s.begin(), s.end(), [&](const DrawnString& d) { return d.text == text; });
    }
    // The font measures in scaled pixels. Dividing by the engine's scale gives the units in which
    // the drawn x positions are compared, which the centring and right-edge checks rely on.
    static double width(const std::string& text)
    {
        return Script::getFont(SPEECH_FONT)->font->getTextWidth(text) / brisane::Engine::SCALE;
    }
    // A field of Town 03's scene script, in its text form.
    std::string text(const char* field) { return fw::getField(town03(), field).toString(); }
    // Finds the script among the running scene's behaviors by its class name. It gives null in any
    // other scene, so text() is of use only once Town 03 has begun.
    std::shared_ptr<brisane::Script> town03()
    {
        for (const auto& b : engine().behaviors->behaviors)
            if (b->classname == "scripts.SceneEvents_72") return b->script;
        return nullptr;
    }
    void complaintsFree()
    {
        EXPECT_THAT(complaints(traces), testing::IsEmpty());
    }
    // Steps `ms` of game time and 30 ms more, so that a task due at `ms` has run.
    void wait(int ms) { step(ms / STEP_MS + 3); }
};

// The player's actor number differs between scenes: 1 in the first two towns, HEROINE in Town 03.
struct TownCase {
    int scene, player;
};
class EachTown : public TownScenes, public ::testing::WithParamInterface<TownCase> {};

} // namespace

TEST_P(EachTown, LoadsAndRunsThreeHundredFramesWithThePlayerInIt)
{
    const TownCase c = GetParam();
    const std::string name = "scripts.SceneEvents_" + std::to_string(c.scene);
    EXPECT_NE(fw::Registry::get().find(name), nullptr) << name;
    // Seven coins are handed in so that the check for 0 below shows a real reset and not just an
    // unset attribute.
    start(c.scene, {{"Coin", 7}});
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].sceneID, c.scene);
    ASSERT_TRUE(actor(c.player));
    EXPECT_EQ(actor(c.player)->typeID, PLAYER_TYPE);
    EXPECT_EQ(game("Coin").asInt(), 0) << "every town starts counting its coins afresh";
    step(300);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(switches.empty());
    complaintsFree();
}

TEST_P(EachTown, EveryViewAlongTheStreetHasSomethingToSee)
{
    // No screen-wide stretch of bare floor: every view the walk passes
    // through (a screen's width, every half screen) shows scenery or figures
    // beside the ground and the player, on the layers that scroll with her.
    const TownCase c = GetParam();
    start(c.scene);
    const double width = Script::getSceneWidth(), view = brisane::Engine::screenWidth;
    std::vector<std::pair<double, double>> things;
    for (const auto& a : engine().allActors.values()) {
        // Actors wholly above the top edge are parked out of sight and don't count: one 50 tall at
        // y -60 is skipped, as -60 is less than -50. Group 1, the player and dead actors are left
        // out too.
        if (!a || !a->isAlive() || a->groupID == 1 || a->typeID == PLAYER_TYPE || a->getY() < -a->getHeight()) continue;
        const auto layer = engine().getLayer(0, std::to_string(a->getLayerID()));
        // A layer with another scroll factor slides against the camera, so an actor's scene x
        // there would not tell in which view it appears.
        if (!layer || layer->scrollFactorX != 1) continue;
        things.emplace_back(a->getX(), a->getX() + a->getWidth());
    }
    // Views overlap by half. For a width of 1000 and a view of 320 they begin at 0, 160, 320, 480
    // and 640; 800 would reach past the end.
    for (double left = 0; left + view <= width; left += view / 2) {
        const int seen = int(std::count_if(things.begin(), things.end(), [&](const auto& t) {
            // A plain overlap test: a thing partly in view counts, while one that merely touches
            // the view's edge does not.
            return t.second > left && t.first < left + view;
        }));
        EXPECT_GE(seen, 3) << "the view from x " << left;
    }
}

INSTANTIATE_TEST_SUITE_P(Towns, EachTown,
                         ::testing::Values(TownCase{TOWN01, 1}, TownCase{TOWN02, 1}, TownCase{TOWN03, HEROINE}),
                         [](const ::testing::TestParamInfo<TownCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters and digits, as in "Scene71".
                             return "Scene" + std::to_string(info.param.scene);
                         });

// ---- Town01 -------------------------------------------------------------------------

TEST_F(TownScenes, Town01SwapsItsMusicAtTheGateWithABandBetween)
{
    start(TOWN01);
    EXPECT_EQ(loops(1, 1199), 1);
    const auto p = actor(1);
    // Walk the camera along in small moves, so that she is always on screen.
    const auto walkTo = [&](double x) {
        // Moves at most 100 at a time and lands exactly on x: from 1000 to 760 it goes 900, 800,
        // 760. It counts in its own variable, so whatever the steps do to her position adds no
        // error, which matters when 1039 and 1040 must differ.
        for (double at = p->getX(); std::abs(at - x) > 0.5;) {
            at += std::clamp(x - at, -100.0, 100.0);
            place(p, at);
            step(3);
        }
    };
    walkTo(1039);
    EXPECT_EQ(loops(1, 793), 0);
    walkTo(1040);
    EXPECT_EQ(loops(1, 793), 1) << "x 1040 counts as in town";
    // Down to the band's lower edge, up inside it and down again. A single threshold anywhere
    // between these values would restart one of the tunes here.
    walkTo(760);
    walkTo(1000);
    walkTo(760);
    EXPECT_EQ(loops(1, 1199), 1) << "between 760 and 1040 nothing changes";
    EXPECT_EQ(loops(1, 793), 1);
    walkTo(759);
    EXPECT_EQ(loops(1, 1199), 2) << "below 760 the outskirts come back";
    walkTo(1100);
    EXPECT_EQ(loops(1, 793), 2);
}

TEST_F(TownScenes, Town01HoldsTheCameraOverTwoStretches)
{
    start(TOWN01);
    const auto p = actor(1);
    struct Case {
        double centre;
        int anchor; // 0: the camera follows her
    };
    // The stretches leave out both their ends: centres above 6100 and below 6600 are held at actor
    // 700, and those above 6600 and below 7100 at actor 737. At exactly 6600, between the two, the
    // camera follows her again.
    for (const Case c : {Case{6100, 0}, Case{6101, 700}, Case{6599, 700}, Case{6600, 0}, Case{6601, 737},
                         Case{7099, 737}, Case{7100, 0}}) {
        // The cases name her centre, while place takes her left edge.
        place(p, c.centre - p->getWidth() / 2);
        step(2);
        // Holding the camera means switching off the behavior that follows her. Were it left on,
        // it would pull the view back to her in the following steps.
        EXPECT_EQ(p->isBehaviorEnabled(kCamera), c.anchor == 0) << c.centre;
        if (c.anchor) {
            EXPECT_NEAR(Script::getScreenXCenter(), actor(c.anchor)->getXCenter(), 1) << c.centre;
        }
    }
}

TEST_F(TownScenes, Town01ExitLeavesForTheMapWithoutSaving)
{
    start(TOWN01);
    moveInto(actor(1), 0);
    // The exit has to act within ten steps of her entering region 0. The assertion also guards the
    // reads of switches[0] below.
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
    EXPECT_TRUE(paused());
    EXPECT_EQ(switches[0].sceneID, MAP);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 2);
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 2);
    EXPECT_TRUE(saves.empty());
}

TEST_F(TownScenes, Town01DoesNothingWhileItsScriptIsDisabled)
{
    start(TOWN01);
    // Disabled after the start, so the scene's opening has already run and what is tested is the
    // work the script does from then on.
    Script::disableBehaviorForScene("SceneEvents_71");
    const auto p = actor(1);
    // This x would start tune 793, the one at 6300 would hold the camera at actor 700, and region
    // 0 would leave for the map. Each must now have no effect.
    place(p, 1100);
    step(3);
    EXPECT_EQ(loops(1, 793), 0);
    place(p, 6300);
    step(3);
    EXPECT_TRUE(p->isBehaviorEnabled(kCamera));
    moveInto(p, 0);
    step(5);
    EXPECT_TRUE(switches.empty());
    EXPECT_FALSE(paused());
}

// ---- Town 02 ------------------------------------------------------------------------

TEST_F(TownScenes, Town02LanternsLinesShowBelowTheCountersAndAboveHerHead)
{
    // A whole cycle of the lantern's lines, from the street under it: each
    // is drawn on the screen, below the coin counter along its top (down to
    // y 30) and clear of her head.
    start(TOWN02);
    const auto lantern = actor(59300), her = actor(1);
    ASSERT_TRUE(lantern);
    place(her, lantern->getX() + 10);
    // Drops what was drawn during the start, so that only strings from the steps below, with her
    // in place under the lantern, are judged.
    strings.clear();
    step(1250);
    int lines = 0;
    for (const DrawnString& s : strings) {
        // A spoken line is recognised by its opening bracket; other strings in the same font are
        // passed over.
        if (s.fontID != SPEECH_FONT || s.text.find('(') == std::string::npos) continue;
        ++lines;
        // The string's y is relative to the lantern. The lantern's and her screen positions are
        // read once, after the run, and are used for each recorded step, which holds because she
        // has been left standing still.
        const double top = lantern->getScreenY() + s.y;
        EXPECT_GE(top, 31) << s.text << " at step " << s.step;
        // A line is taken to be 13 high. With the lantern at screen y 60 and a string at -20, the
        // text covers 40 to 53, so her head may begin at 53 at the highest.
        EXPECT_LE(top + 13, her->getScreenY()) << s.text << " at step " << s.step;
    }
    // Keeps the loop above from passing with nothing to check: more than 1000 lines must have been
    // drawn over the 1250 steps.
    EXPECT_GT(lines, 1000) << "the lantern speaks";
}

TEST_F(TownScenes, Town02FadesEachHousesCoversWhileThePlayerIsInside)
{
    start(TOWN02);
    EXPECT_EQ(loops(1, 746), 1);
    for (int gate : {136, 137}) EXPECT_EQ(actor(gate)->getAnimation(), "NonSolid");
    const auto p = actor(1);
    moveInto(p, 2);
    // A step is 10 ms, so 25 steps are a quarter of a second, half of the fade's half second. The
    // bounds on alpha are wide because only "under way" matters here.
    step(25);
    for (int id : {408, 409, 410}) {
        EXPECT_GT(actor(id)->alpha, 0.05) << "half-way";
        EXPECT_LT(actor(id)->alpha, 0.95) << "half-way";
    }
    for (int id : {344, 345, 451, 452, 453}) EXPECT_DOUBLE_EQ(actor(id)->alpha, 1) << "other houses stay covered";
    // Kept to compare with the first step of the way back. A fade that began again from 0 or from
    // 1 would jump away from this value.
    const double reached = actor(408)->alpha;
    place(p, 700); // out again, half-way through the fade
    step(1);
    EXPECT_NEAR(actor(408)->alpha, reached, 0.1) << "the fade back starts from the alpha reached";
    // Now 26 of the 50 steps have passed. A fade back at a fixed speed from about 0.5 would be
    // finished by this time, so an alpha below 1 shows that the time is fixed and not the speed.
    step(25);
    EXPECT_LT(actor(408)->alpha, 1) << "and takes its full half second";
    step(30);
    for (int id : {408, 409, 410}) EXPECT_DOUBLE_EQ(actor(id)->alpha, 1);

    // Each region uncovers its own group: region 2 fades 408 to 410 and region 3 fades 451 to 453.
    // The 60 steps outlast the half second, so the alphas must be exactly 0.
    moveInto(p, 3);
    step(60);
    for (int id : {451, 452, 453}) EXPECT_DOUBLE_EQ(actor(id)->alpha, 0);
    for (int id : {344, 345}) EXPECT_DOUBLE_EQ(actor(id)->alpha, 1);
}

TEST_F(TownScenes, Town02CoversIgnoreOthersAndComeForwardAfterOneSecond)
{
    begin(TOWN02);
    step(1);
    const auto box = Script::createRecycledActor(Script::getActorType(3008), 0, 0, Script::FRONT);
    // The box is kept simulating even off screen, so that the region still notices it while the
    // camera is elsewhere.
    box->makeAlwaysSimulate();
    moveInto(box, 1);
    step(60);
    // Proves that the box really stands in the region. Otherwise covers that stay at 1 could mean
    // that it had missed the doorway.
    EXPECT_TRUE(Script::isInRegion(box, 1));
    for (int id : {344, 345}) EXPECT_DOUBLE_EQ(actor(id)->alpha, 1);
    // Something placed on the covers' layer after them is drawn over them until they come forward.
    const auto late = Script::createRecycledActorOnLayer(Script::getActorType(3008), 900, 40, 0,
                                                         std::to_string(actor(410)->getLayerID()));
    // Children with a higher index are drawn later, and so on top. Indexes compare only within one
    // parent, which is why the late actor is put on the layer of cover 410. An actor without a
    // parent gives -1.
    const auto order = [](const std::shared_ptr<Actor>& a) {
        return a->parent() ? a->parent()->getChildIndex(a.get()) : -1;
    };
    // The covers come forward after one second, which is step 100. The "before" half of the check
    // has a meaning only if the test is still short of it.
    ASSERT_LT(now(), 100);
    EXPECT_LT(order(actor(410)), order(late));
    // Runs on to step 110, a little past the second, however many steps have gone by until now.
    step(110 - now());
    for (int id : {408, 409, 410}) EXPECT_GT(order(actor(id)), order(late)) << id;
    // Coming forward must also keep the covers' order among themselves, or one would hide another.
    EXPECT_LT(order(actor(408)), order(actor(409)));
    EXPECT_LT(order(actor(409)), order(actor(410)));
}

// ---- Town 03: the frame -------------------------------------------------------------

struct PlacementCase {
    // Used as the test's name as well, so it may hold only letters and digits.
    const char* name;
    std::vector<const char*> flags;
    // A dynamic value, so that a case can give the total as text: "60" must not count as sixty.
    fw::Dynamic cats;
    struct Expect {
        int actor;
        double x, y; // NAN: as the scene places it
        // Null leaves the animation unchecked.
        const char* animation;
    };
    std::vector<Expect> expect;
};

// The test framework finds this by argument type and prints the case's name in failures instead of
// its raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public TownScenes, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, MovesTheTownsfolkByProgress)
{
    const PlacementCase& c = GetParam();
    auto list = fw::newArray();
    for (const char* f : c.flags) list->push_back(f);
    begin(TOWN03, {{"Game List", list}, {"Total Neko", c.cats}});
    // Two steps are enough for the placement to be done, while the exact comparisons below still
    // find the figures where they were put.
    step(2);
    for (const auto& e : c.expect) {
        const auto a = actor(e.actor);
        ASSERT_TRUE(a) << e.actor;
        if (!std::isnan(e.x)) {
            EXPECT_EQ(a->getX(), e.x) << e.actor;
        }
        if (!std::isnan(e.y)) {
            EXPECT_EQ(a->getY(), e.y) << e.actor;
        }
        if (e.animation) {
            EXPECT_EQ(a->getAnimation(), e.animation) << e.actor;
        }
    }
}

// The cases pin down both sides of each rule. Actor 305 comes down to y 335 at 60 cats but stays
// at -60 for 59 and for the text "60". The hat shows only with both "NPC Hat" and "Neko25". With
// bosses 01 and 03 recorded, 292 and 294 stand at 180 while 293 stays up at -60.
INSTANTIATE_TEST_SUITE_P(
    Town03, Placement,
    ::testing::Values(
        PlacementCase{"Nothing", {}, 0, {{249, 1230, -60, nullptr}, {277, NAN, -60, "Idle"}, {296, NAN, NAN, "Idle"},
                                         {225, NAN, NAN, "No Hat"}, {305, NAN, -60, nullptr}}},
        PlacementCase{"Forest01", {"Forest 01 Beat"}, 0, {{249, 3500, 260, nullptr}}},
        PlacementCase{"CaveSecretOnly", {"Cave 01 SECRET"}, 0, {{277, NAN, 305, "Check"}, {130, NAN, 600, nullptr}}},
        PlacementCase{"Cave02SecretOnly", {"Cave 02 SECRET"}, 0, {{291, NAN, 220, nullptr}}},
        PlacementCase{"TwoBosses", {"Boss 01 Beat", "Boss 03 Beat"}, 0,
                      {{292, NAN, 180, nullptr}, {293, NAN, -60, nullptr}, {294, NAN, 180, nullptr},
                       {295, NAN, 500, nullptr}, {296, NAN, NAN, "Scared"}}},
        PlacementCase{"Temple01", {"Temple 01 BEAT"}, 0, {{281, NAN, 280, "Idle Right"}}},
        PlacementCase{"SixtyCats", {}, 60, {{305, NAN, 335, nullptr}}},
        PlacementCase{"FiftyNineCats", {}, 59, {{305, NAN, -60, nullptr}}},
        PlacementCase{"CatsAsText", {}, "60", {{305, NAN, -60, nullptr}}},
        PlacementCase{"HatWithoutItsCat", {"NPC Hat"}, 0, {{225, NAN, NAN, "No Hat"}}},
        PlacementCase{"HatReturned", {"NPC Hat", "Neko25"}, 0, {{225, NAN, NAN, "Hat"}}},
        PlacementCase{"HandGiven", {"NPC Hand", "Tape08"}, 0,
                      {{312, NAN, 120, nullptr}, {313, NAN, 120, nullptr}, {314, NAN, 110, nullptr},
                       {315, NAN, 220, nullptr}, {311, NAN, 280, nullptr}, {317, NAN, 0, nullptr},
                       {318, NAN, 300, nullptr}, {319, NAN, 300, nullptr}}},
        // The volcano and house flags are recorded as "... Beat"; both spellings count.
        PlacementCase{"Volcano02AsRecorded", {"Volcano 02 Beat"}, 0, {{290, NAN, 80, nullptr}}},
        PlacementCase{"House02AsRecorded", {"House 02 Beat"}, 0, {{325, NAN, 200, nullptr}, {324, NAN, 200, nullptr}}},
        PlacementCase{"House02Capitals", {"House 02 BEAT"}, 0, {{325, NAN, 200, nullptr}}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(TownScenes, Town03CameraRoomsHoldTheCameraAndStopRunning)
{
    start(TOWN03);
    EXPECT_EQ(loops(1, 379), 1);
    EXPECT_FALSE(game("Checkpoint").asBool());
    const auto her = heroine();
    // Pairs of a region and the actor on which the camera rests while she is in it.
    const std::pair<int, int> rooms[] = {{3, 159}, {11, 160}, {17, 166}, {28, 230}, {27, 229}};
    for (const auto& [room, anchor] : rooms) {
        moveInto(her, room);
        step(2);
        EXPECT_FALSE(her->isBehaviorEnabled(kCamera)) << room;
        EXPECT_FALSE(her->isBehaviorEnabled("Running")) << room;
        EXPECT_NEAR(Script::getScreenXCenter(), actor(anchor)->getXCenter(), 1) << room;
    }
    // An x outside the rooms: leaving must give back both behaviors that the room took away.
    place(her, 4000);
    step(2);
    EXPECT_TRUE(her->isBehaviorEnabled(kCamera));
    EXPECT_TRUE(her->isBehaviorEnabled("Running"));

    // Set while she is outside, so the visit to region 12 begins and ends with autorun on. The
    // camera must come back to her but the running must not.
    engine().setGameAttribute("Autorun", true);
    moveInto(her, 12);
    step(2);
    place(her, 4000);
    step(2);
    EXPECT_TRUE(her->isBehaviorEnabled(kCamera));
    EXPECT_FALSE(her->isBehaviorEnabled("Running")) << "with autorun the running stays off";
}

TEST_F(TownScenes, Town03PasserbyWrapsOnlyPast2440)
{
    start(TOWN03);
    const auto p = actor(272);
    // The passer-by walks by this behavior. Left on, it would carry him over the limit by itself
    // and blur the difference between 2440 and 2441.
    p->disableBehavior("Horizontal Mover");
    place(p, 2440);
    step(2);
    EXPECT_EQ(p->getX(), 2440);
    place(p, 2441);
    step(1);
    EXPECT_EQ(p->getX(), -10);
}

TEST_F(TownScenes, Town03ExitRecordsTheTownOnceSavesAndFadesToTheMap)
{
    for (bool already : {false, true}) {
        SCOPED_TRACE(already ? "already recorded" : "first visit");
        if (already) {
            // The fixture is taken down and set up by hand, so that the second pass starts afresh
            // within one test. The recordings are emptied as well, or switches[0] would still be
            // the first visit's.
            TearDown();
            switches.clear();
            saves.clear();
            sounds.clear();
            SetUp();
        }
        start(TOWN03, {{"Game List", already ? texts({"Town 03 Beat"}) : texts({})}});
        moveInto(heroine(), 25);
        ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
        // One entry in both passes: the first visit adds it and a later visit must not add it
        // again.
        EXPECT_EQ(count("Town 03 Beat"), 1);
        EXPECT_TRUE(paused());
        ASSERT_FALSE(saves.empty());
        // The save may come in the same step as the switch but not after it.
        EXPECT_LE(saves[0].step, switches[0].step);
        EXPECT_EQ(switches[0].sceneID, MAP);
        EXPECT_THAT(switches[0].leave, testing::HasSubstr("CircleTransition"));
        EXPECT_THAT(switches[0].enter, testing::HasSubstr("CircleTransition"));
        EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 2);
        EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 2);
        // Only fade outs begun in the very step of the switch count, and there must be as many as
        // there are channels.
        const int fades = int(std::count_if(sounds.begin(), sounds.end(), [&](const SoundEvent& e) {
            return e.what == "fade out" && e.step == switches[0].step;
        }));
        EXPECT_EQ(fades, Script::CHANNELS);
    }
    // What was saved holds the town.
    engine().setGameAttribute("Game List", texts({}));
    // The list was emptied just before, so a flag found after loading can only have come from the
    // saved game.
    Script::loadGame("mySave");
    EXPECT_EQ(count("Town 03 Beat"), 1);
}

TEST_F(TownScenes, Town03StrangeFigureSavesAndCutsToTheGlitchScreen)
{
    start(TOWN03);
    const auto her = heroine();
    const auto figure = actor(271);
    // Puts her feet level with the figure's feet: for a figure at y 40 that is 50 tall, and her 60
    // tall, y is 40 + 50 - 60 = 30. At street height she would not meet it.
    const double onItsShelf = figure->getY() + figure->getHeight() - her->getHeight();
    // First 30 pixels short of it, which must do nothing, so that the meeting below is due to
    // contact and not to the height alone.
    place(her, figure->getX() - 30, onItsShelf);
    step(2);
    ASSERT_TRUE(switches.empty());
    place(her, figure->getX(), onItsShelf);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 10));
    EXPECT_TRUE(paused());
    EXPECT_FALSE(saves.empty());
    EXPECT_EQ(switches[0].sceneID, 96);
    EXPECT_DOUBLE_EQ(switches[0].leaveSeconds, 0);
    EXPECT_THAT(switches[0].enter, testing::HasSubstr("Crossfade"));
    EXPECT_DOUBLE_EQ(switches[0].enterSeconds, 0);
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [&](const SoundEvent& e) {
        return e.what == "stop" && e.channel == 1 && e.step == switches[0].step;
    })) << "the music stops at once";
}

TEST_F(TownScenes, Town03StrangeFigureIsMetOnlyByClimbingToItsShelf)
{
    start(TOWN03, {{"Total Neko", 11}});
    const auto her = heroine();
    const auto figure = actor(271);
    // The first steps back from the entrance, and the street walked to the
    // exit's door, never meet it.
    press("left");
    step(300);
    release("left");
    step(20);
    EXPECT_TRUE(switches.empty()) << "stepping back from the entrance";
    place(her, 3700);
    press("right");
    // Waits for a place reached and not for a time, so that the check doesn't hang on her walking
    // speed; 1500 steps is the limit.
    ASSERT_TRUE(stepUntil([&] { return her->getX() > 4600; }, 1500));
    release("right");
    EXPECT_TRUE(switches.empty()) << "walking the street";
    EXPECT_TRUE(saves.empty());
    // Up onto the one-way ledge, then onto the shelf and along it: that is
    // a choice, and it is met.
    place(her, 3960);
    // Lets her settle on the ground before the jump is pressed.
    step(5);
    // Stays pressed to the end of the test, so that she drifts right through both jumps and then
    // walks along the shelf.
    press("right");
    press("action1");
    // The jump button is held for a fifth of a second before it is let go.
    step(20);
    release("action1");
    // Being on the ground is not enough, since the street counts too. A y below 100 tells the
    // ledge from the street.
    ASSERT_TRUE(stepUntil([&] { return isTrue(value(her, "On Ground?")) && her->getY() < 100; }, 200))
        << "not on the ledge: " << her->getX() << ", " << her->getY();
    press("action1");
    step(20);
    release("action1");
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }, 300))
        << "not at the figure: " << her->getX() << ", " << her->getY() << " (it stands at " << figure->getX() << ")";
    EXPECT_EQ(switches[0].sceneID, 96);
}

TEST_F(TownScenes, Town03IgnoresOthersAtItsExit)
{
    start(TOWN03);
    const auto box = Script::createRecycledActor(Script::getActorType(3008), 0, 0, Script::FRONT);
    box->makeAlwaysSimulate();
    moveInto(box, 25);
    step(5);
    // The box is truly in the exit's region, so the quiet that follows means that it was ignored.
    EXPECT_TRUE(Script::isInRegion(box, 25));
    EXPECT_TRUE(switches.empty());
    EXPECT_FALSE(paused());
    EXPECT_TRUE(saves.empty());
}

// ---- Town 03: chatter and the clerk --------------------------------------------------

TEST_F(TownScenes, Town03TalkersSpeakWithinTheirReach)
{
    start(TOWN03);
    const auto her = heroine();
    const std::string temple = "(have_you_been_to<kin-neko-ji_yet?)";
    standBeside(her, 280, -39);
    step(1);
    ASSERT_TRUE(saidLine(temple));
    const auto s = said().front();
    const auto speaker = actor(280);
    // The line is centred over the speaker: it begins at his middle less half of the text's width.
    EXPECT_NEAR(s.x, speaker->getScreenX() + speaker->getWidth() / 2 - width(temple) / 2, 0.01);
    EXPECT_NEAR(s.y, speaker->getScreenY() - 20, 0.01);
    standBeside(her, 280, -40);
    step(1);
    EXPECT_FALSE(saidLine(temple)) << "40 pixels is out of reach";
    standBeside(her, 280, 39);
    // She keeps the reach across, 39 being within 40, but her centre is now 45 above his, so the
    // height alone must silence him.
    place(her, her->getX(), speaker->getYCenter() - 45 - her->getHeight() / 2);
    step(1);
    EXPECT_FALSE(saidLine(temple)) << "too far above";

    standBeside(her, 220, 0);
    step(1);
    EXPECT_TRUE(saidLine("(i'm_looking<for_ninjas!)"));
    // Changes the running game's own list, so the talker has to look at it in each step and not
    // just when the scene begins.
    Script::getGameAttribute("Game List").asArray()->push_back("Temple 07 BEAT");
    step(1);
    EXPECT_TRUE(saidLine("(gotta_tell_someone<about_the_ninja!)"));
    EXPECT_FALSE(saidLine("(i'm_looking<for_ninjas!)"));

    standBeside(her, 219, 30);
    place(her, her->getX(), actor(219)->getY() - 100);
    step(1);
    EXPECT_TRUE(saidLine("(all_are_welcome<in_this_house)")) << "the host has no height test";

    standBeside(her, 280, 0);
    // Lets him speak first. The silence after the pause then can't come from her standing out of
    // reach.
    step(1);
    Script::pause();
    step(1);
    EXPECT_TRUE(said().empty()) << "nothing is said while paused";
}

TEST_F(TownScenes, Town03CoinTalkFollowsCoinsGatheredAndSpent)
{
    start(TOWN03, {{"Coins Spent", 99}});
    const auto her = heroine();
    standBeside(her, 321, 0);
    step(1);
    EXPECT_TRUE(saidLine("(try_not_to_get<too_many_coins)"));
    // Coins held and spent count together: 0 + 99 still gets the first line, 1 + 99 = 100 the
    // second, and 1 + 499 = 500 below moves him and changes his line again.
    engine().setGameAttribute("Coin", 1);
    step(1);
    EXPECT_TRUE(saidLine("(why_did_you_collect<so_many_coins?)"));
    EXPECT_FALSE(saidLine("(try_not_to_get<too_many_coins)"));
    place(her, 100);
    engine().setGameAttribute("Coins Spent", 499);
    step(1);
    EXPECT_EQ(actor(321)->getX(), 1356) << "moves even while she is far";
    EXPECT_FALSE(saidLine("(...<)"));
    standBeside(her, 321, 0);
    step(1);
    ASSERT_TRUE(saidLine("(...<)"));
    EXPECT_NEAR(said().front().y, actor(321)->getScreenY() + 20, 0.01) << "below its top";
    // A text in place of the number must leave him silent rather than pick one of his lines.
    engine().setGameAttribute("Coins Spent", "lots");
    step(1);
    EXPECT_TRUE(said().empty());
}

TEST_F(TownScenes, Town03FaxClerkRollsALineOnEachApproach)
{
    start(TOWN03);
    const auto her = heroine(), clerk = actor(223);
    const std::set<std::string> lines = {"____why_didn't_you_fax_first?__>_", "_______no_fax?_no_pass!_____>_",
                                         "______back_off_my_stacks!____>_", "______got_any_toner,_lady?___>_"};
    std::set<std::string> heard;
    for (int visit = 0; visit < 12; ++visit) {
        // The reach is uneven: 99 to the left of him and 59 to the right still count, while 100
        // and 60 don't. The visits alternate between the two edges, each time going just inside
        // and then just outside.
        standBeside(her, 223, visit % 2 ? -99 : 59);
        step(1);
        const std::string line = text("_FaxText");
        ASSERT_TRUE(lines.count(line)) << line;
        heard.insert(line);
        const auto s = said();
        ASSERT_EQ(s.size(), 1u);
        // The text is aligned to the right: wherever it begins, it ends at x 320.
        EXPECT_NEAR(s[0].x + width(line), 320, 0.01);
        EXPECT_EQ(s[0].y, 70);
        step(3);
        EXPECT_EQ(text("_FaxText"), line) << "the same line while she stays";
        standBeside(her, 223, visit % 2 ? -100 : 60);
        step(1);
        EXPECT_TRUE(said().empty());
        EXPECT_EQ(text("_ClerkTalkin"), "false");
    }
    // If the four lines are equally likely, twelve visits give the same one throughout about once
    // in four million runs (4 to the 11th), so a chance failure is not to be expected.
    EXPECT_GT(heard.size(), 1u) << "a fresh roll each time";

    // He turns to speak only once his reading has passed its fourth frame.
    clerk->setAnimation("Read");
    standBeside(her, 223, 0);
    step(1);
    // Speaking doesn't interrupt the reading at once. The same goes for the way back below, where
    // "Speak" still shows one step after she has left.
    EXPECT_EQ(clerk->getAnimation(), "Read");
    ASSERT_TRUE(stepUntil([&] { return clerk->getAnimation() == "Speak"; }, 100));
    standBeside(her, 223, -150); // away, and outside the rooms, so that he stays in view
    step(1);
    EXPECT_EQ(clerk->getAnimation(), "Speak");
    ASSERT_TRUE(stepUntil([&] { return clerk->getAnimation() == "Read"; }, 100));
}

// ---- Town 03: the fetch quests -------------------------------------------------------

TEST_F(TownScenes, Town03HatOwnerAsksAndRestartsWhenLeftMidway)
{
    start(TOWN03);
    const auto her = heroine();
    standBeside(her, 225, 0);
    step(1);
    EXPECT_EQ(text("_HatText"), "(i_was_on_the_mountain<when...)");
    ASSERT_TRUE(saidLine("(i_was_on_the_mountain<when...)"));
    // This speaker's text ends at x 350, so its start moves with its length.
    EXPECT_NEAR(said().front().x + width("(i_was_on_the_mountain<when...)"), 350, 0.01);
    EXPECT_EQ(said().front().y, 60);
    wait(4000);
    EXPECT_EQ(text("_HatText"), "(the_wind_robbed_me<of_my_hat!)");
    standBeside(her, 225, -60);
    wait(2000);
    EXPECT_TRUE(said().empty());
    // She is back about 6.1 s after first coming near. The second line appeared at 4 s and its
    // follow-up is due at 8 s, so the next wait runs past that moment, and the old follow-up must
    // not push the new round along.
    standBeside(her, 225, 59);
    step(1);
    EXPECT_EQ(text("_HatText"), "(i_was_on_the_mountain<when...)") << "a return starts afresh";
    wait(2000); // the step left from the first approach finds another line
    EXPECT_EQ(text("_HatText"), "(i_was_on_the_mountain<when...)");
    wait(2000);
    EXPECT_EQ(text("_HatText"), "(the_wind_robbed_me<of_my_hat!)");
    wait(4000);
    EXPECT_EQ(text("_HatText"), "(could_you_bring_it>back_to_me?)");
    wait(6000);
    EXPECT_EQ(text("_HatText"), "");
    EXPECT_TRUE(said().empty());
}

TEST_F(TownScenes, Town03HatOwnerThanksPutsOnHisHatAndHandsOverHisCat)
{
    start(TOWN03, {{"Game List", texts({"NPC Hat"})}});
    const auto her = heroine(), owner = actor(225);
    standBeside(her, 225, 0);
    step(1);
    EXPECT_EQ(text("_HatText"), "(you_found_it!!<thank_you!!)");
    // Taken before the hat goes on, as puffs may already be alive.
    const int puffs = liveOfType(PUFF);
    wait(3000);
    EXPECT_EQ(text("_HatText"), "(what_would_i_do_without<my_hat)");
    EXPECT_EQ(owner->getAnimation(), "Hat");
    EXPECT_EQ(liveOfType(PUFF), puffs + 1);
    wait(4000 + 5000);
    EXPECT_EQ(text("_HatText"), "(take_this_for_your<troubles!)");
    // The offer has been made but the cat is still to come: it is handed over one second after
    // this line.
    EXPECT_EQ(count("Neko25"), 0);
    const int beforeHandOver = liveOfType(PUFF);
    // One second for the hand-over and five steps more for the cat to reach her and be collected.
    step(1000 / STEP_MS + 5);
    EXPECT_EQ(count("Neko25"), 1) << "the cat was moved onto her and collected";
    EXPECT_EQ(liveOfType(PUFF), beforeHandOver + 1);
    wait(3000);
    EXPECT_EQ(text("_HatText"), "");

    // From the next approach on he chats; running the thanks again adds no hat.
    standBeside(her, 225, 200);
    step(1);
    standBeside(her, 225, 0);
    step(1);
    EXPECT_EQ(text("_HatText"), "(it's_perfectly<fine...)");
}

TEST_F(TownScenes, Town03RewardNeedsHerNearAfterTheOffer)
{
    start(TOWN03, {{"Game List", texts({"NPC Hand"})}});
    const auto her = heroine();
    standBeside(her, 320, 0);
    step(1);
    EXPECT_EQ(text("_HandText"), "(hey!_you've_got_a_spare>hand!)");
    wait(3000);
    EXPECT_EQ(text("_HandText"), "(i'll_give_you_this>for_it!)");
    // She leaves after the offer and before the hand-over, which is due one second later. The wait
    // runs past that moment, so it must have found her gone.
    standBeside(her, 320, 100);
    wait(1500);
    EXPECT_EQ(count("Tape08"), 0) << "gone before the hand-over";
    EXPECT_LT(actor(185)->getY(), 0) << "the tape stays where it was";
    // Back again: still thanking, and this time she takes the tape.
    standBeside(her, 320, 0);
    step(1);
    EXPECT_EQ(text("_HandText"), "(hey!_you've_got_a_spare>hand!)");
    // The whole talk runs again from its first line: three seconds to the offer and one more to
    // the hand-over.
    wait(3000 + 1000);
    step(5);
    EXPECT_EQ(count("Tape08"), 1);
    wait(4000);
    EXPECT_EQ(text("_HandText"), "");
}

TEST_F(TownScenes, Town03RiverGodIgnoresHerWhenHisRewardIsOutOfReach)
{
    start(TOWN03, {{"Game List", texts({"NPC Scale"})}});
    // At x 4000 the reward counts as out of reach and at 3999 it doesn't. The quest is marked as
    // done in either case, and only the talk is withheld.
    actor(210)->setX(4000);
    const auto her = heroine();
    standBeside(her, 214, 0);
    step(1);
    EXPECT_EQ(text("_ScaleText"), "");
    EXPECT_EQ(text("_ScaleQuest"), "true");
    actor(210)->setX(3999);
    // Moving the reward alone wouldn't start the talk. She has to step away and come near again.
    standBeside(her, 214, 100);
    step(1);
    standBeside(her, 214, 0);
    step(1);
    EXPECT_EQ(text("_ScaleText"), "(you_have_found_my>scale!)");
    EXPECT_NEAR(said().front().x + width("(you_have_found_my>scale!)"), 320, 0.01);
    EXPECT_EQ(said().front().y, 110);
}

TEST_F(TownScenes, Town03ChattingEndsWithOneLineAfterALongWait)
{
    start(TOWN03, {{"Game List", texts({"NPC Scale", "Neko24"})}});
    const auto her = heroine();
    standBeside(her, 214, 0);
    step(1);
    EXPECT_EQ(text("_ScaleText"), "(time_to_return_to_my_true<form)");
    // Three lines of 3, 2 and 4 seconds, after which the text is empty and the long wait begins.
    wait(3000 + 2000 + 4000);
    EXPECT_EQ(text("_ScaleText"), "");
    wait(30000);
    EXPECT_EQ(text("_ScaleText"), "(i_have_nothing_else_to<say...)");
    wait(4000);
    EXPECT_EQ(text("_ScaleText"), "");
    wait(40000);
    EXPECT_EQ(text("_ScaleText"), "") << "then silence until she comes back";
}

TEST_F(TownScenes, Town03StuckTownspersonMustBeFreedBeforeTheFarmerTalks)
{
    start(TOWN03, {{"Game List", texts({})}});
    const auto her = heroine(), stuck = actor(216), farmer = actor(215);
    const std::string help = "(<help!!!_i'm_stuck)";
    // She stands by the farmer, yet the call for help is drawn at a fixed place and the farmer's
    // quest stays off until the other is freed.
    standBeside(her, 215, -30);
    step(1);
    ASSERT_TRUE(saidLine(help));
    EXPECT_EQ(said().front().x, 200);
    EXPECT_EQ(said().front().y, 100);
    EXPECT_EQ(text("_FarmQuest"), "false");
    EXPECT_EQ(text("_FarmText"), "(thank_you!!<)");

    // She lands on his head.
    place(her, stuck->getXCenter() - her->getWidth() / 2, stuck->getY() - her->getHeight() - 20);
    // The landing is seen from the change of animation, and the step is noted at once, as the
    // timing below is measured from it.
    ASSERT_TRUE(stepUntil([&] { return stuck->getAnimation() == "Shock"; }, 100));
    const int landed = now();
    EXPECT_EQ(farmer->getAnimation(), "Stand");
    const int puffs = liveOfType(PUFF);
    ASSERT_TRUE(stepUntil([&] { return stuck->getY() == 500; }, 100));
    // Half a second, or 50 steps, lies between the landing and the move down to y 500, give or
    // take two steps.
    EXPECT_NEAR(now() - landed, 50, 2);
    EXPECT_GT(liveOfType(PUFF), puffs);

    standBeside(her, 215, -30);
    place(her, her->getX(), 150);
    step(1);
    EXPECT_EQ(text("_FarmText"), "(thank<you!)");
    EXPECT_EQ(farmer->getAnimation(), "Talk");
    ASSERT_TRUE(saidLine("(thank<you!)"));
    // The farmer's line is centred on x 200, unlike the fetch lines above that end at a fixed x.
    EXPECT_NEAR(said().front().x, 200 - width("(thank<you!)") / 2, 0.01);
    wait(2000);
    EXPECT_EQ(text("_FarmText"), "(if_i_could_ask_one<more_favour...)");
    // With the two centres level he doesn't start, though 30 to the left he did.
    standBeside(her, 215, 0);
    step(1);
    EXPECT_EQ(text("_FarmQuest"), "false") << "her centre must be left of his";
}

TEST_F(TownScenes, Town03FarmerThanksWithHisCat)
{
    start(TOWN03, {{"Game List", texts({"NPC Farm"})}});
    // The animation itself is what marks the townsperson as freed, so setting it replaces the jump
    // onto his head.
    actor(216)->setAnimation("Shock"); // freed already
    const auto her = heroine();
    standBeside(her, 215, -60);
    step(1);
    EXPECT_EQ(text("_FarmText"), "(thank<you!)");
    // Two seconds of thanks and three of the next line bring the offer. The cat follows a second
    // later, with five steps allowed for her to collect it.
    wait(2000 + 3000);
    EXPECT_EQ(text("_FarmText"), "(here_take_this_for<your_troubles!)");
    wait(1000);
    step(5);
    EXPECT_EQ(count("Neko23"), 1);
    wait(3000);
    EXPECT_EQ(text("_FarmText"), "");
}

} // namespace game_test
