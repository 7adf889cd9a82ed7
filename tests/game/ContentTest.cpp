// The game's runnable folder made by the content tool: every file the
// game's asset loader asks for is there, the program starts on it without a
// complaint and leads from its first scene, the splash, to the title.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

#include <pugixml.hpp>

#include "../engine/behavior/BehaviorListCheck.h"
#include "GameFixture.h"
#include "ProgramRun.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "framework/display/BitmapData.h"
#include "game/assets/AssetList.h"

namespace fs = std::filesystem;

namespace game_test {

namespace {

const fs::path kGame = YORVANE_GAME_DIR;

TEST(GameContent, EveryListedFileIsThereAtEachScale)
{
    for (const char* scale : {"1x", "2x", "3x"}) {
        int missing = 0;
        for (const scripts::AssetList::File& f : scripts::AssetList::files())
            if (!fs::exists(kGame / "assets/graphics" / scale / f.name) && ++missing < 5)
                ADD_FAILURE() << scale << "/" << f.name << " is missing";
        EXPECT_EQ(missing, 0) << scale;
    }
}

TEST(GameContent, MarkersTargetsAndSoundCuesAreDrawnAsNothing)
{
    // Pictures of things a player is not meant to see: the creatures' turn
    // posts and route markers, the camera targets and anchors, the
    // cutscenes' sound cue, the stores' stop marks and the store picture's
    // blank.
    const struct {
        int sprite, anim;
        const char* what;
    } unseen[] = {{3652, 0, "turn marker (type 123)"}, {4312, 0, "cutscene cue (type 860)"},
                  {4410, 0, "camera target (type 4411)"}, {4608, 0, "camera anchor (type 4609)"},
                  {4809, 0, "opening camera (type 4810)"}, {4811, 0, "credits anchor (type 4812)"},
                  {4526, 0, "stop mark (type 4546)"}, {4524, 4, "store picture \"Blank\" (type 4544)"},
                  {3705, 0, "route marker (types 617 to 633)"}, {4304, 0, "room anchor (type 4305)"}};
    for (const auto& u : unseen) {
        const fs::path file =
            kGame / "assets/graphics/3x" / ("sprite-" + std::to_string(u.sprite) + "-" + std::to_string(u.anim) + ".png");
        auto picture = fw::BitmapData::fromFile(file.string());
        ASSERT_TRUE(picture) << u.what << ": " << fw::BitmapData::lastError();
        int seen = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) seen += (picture->getPixel32(x, y) >> 24) != 0;
        EXPECT_EQ(seen, 0) << u.what << " shows " << seen << " pixels";
    }
}

TEST(GameContent, ARoundThingInAFrameThatIsNotSquareFillsItAcross)
{
    // The bath foot's shadow, which shows where it stomps, the rain cloud
    // and the cave rock: drawn across their whole width (their bodies), not
    // as a disc as small as their height.
    const struct {
        int sprite;
        const char* what;
    } wide[] = {{3818, "foot shadow (96 x 8)"}, {8202, "rain cloud (96 x 32)"}, {4667, "cave rock (160 x 120)"}};
    for (const auto& t : wide) {
        const fs::path file = kGame / "assets/graphics/3x" / ("sprite-" + std::to_string(t.sprite) + "-0.png");
        auto picture = fw::BitmapData::fromFile(file.string());
        ASSERT_TRUE(picture) << t.what << ": " << fw::BitmapData::lastError();
        int left = picture->width(), right = -1;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                if ((picture->getPixel32(x, y) >> 24) != 0) left = std::min(left, x), right = std::max(right, x);
        EXPECT_GE(right - left + 1, picture->width() * 9 / 10) << t.what << " is drawn " << right - left + 1
                                                                << " pixels across of " << picture->width();
    }
}

TEST(GameContent, TheGoalGatesAreMarkedGoal)
{
    // The gold gates that end the caves, towns and fields carry the word
    // down their middle (dark letters on the gold), so that a player knows
    // what she walks into.
    for (int sprite : {8401, 6701}) {
        const fs::path file = kGame / "assets/graphics/3x" / ("sprite-" + std::to_string(sprite) + "-0.png");
        auto picture = fw::BitmapData::fromFile(file.string());
        ASSERT_TRUE(picture) << sprite << ": " << fw::BitmapData::lastError();
        int letters = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) letters += picture->getPixel32(x, y) == 0xFF202020u;
        EXPECT_GT(letters, 100) << "sprite " << sprite << " has no word on it";
    }
}

TEST(GameContent, TheCoinDodgeBannersEachSayTheirOwnWords)
{
    // The start banner (1051) and the two results (1053: player 2 left the
    // screen; 1055: player 1 did) each carry words, and no two look alike,
    // so that a player knows when to start and who won.
    const int sprites[] = {3965, 3966, 3967};
    std::vector<std::vector<uint32_t>> looks;
    for (int sprite : sprites) {
        const fs::path file = kGame / "assets/graphics/3x" / ("sprite-" + std::to_string(sprite) + "-0.png");
        auto picture = fw::BitmapData::fromFile(file.string());
        ASSERT_TRUE(picture) << sprite << ": " << fw::BitmapData::lastError();
        std::vector<uint32_t> pixels;
        int letters = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                pixels.push_back(picture->getPixel32(x, y));
                letters += pixels.back() == 0xFF202020u;
            }
        EXPECT_GT(letters, 100) << "sprite " << sprite << " has no words on it";
        for (const auto& other : looks) EXPECT_NE(pixels, other) << "sprite " << sprite << " looks like another banner";
        looks.push_back(std::move(pixels));
    }
    // The actor types draw them.
    const fs::path resources = kGame / "assets/data/resources.xml";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(resources.c_str()));
    const struct {
        int type, sprite;
    } types[] = {{1051, 3965}, {1053, 3966}, {1055, 3967}};
    for (const auto& t : types) {
        const auto actor = doc.find_node([&](pugi::xml_node n) {
            return std::string(n.name()) == "actor" && n.attribute("id").as_int() == t.type;
        });
        ASSERT_TRUE(actor) << t.type;
        EXPECT_EQ(actor.attribute("sprite").as_int(), t.sprite) << "type " << t.type;
    }
}

TEST(GameContent, NoStarOfTheTitlesSkyStandsAmongItsWords)
{
    // The title scene's four screens (title, menu, options, controls
    // screen's neighbour) show the same still sky: under every word and item
    // the scene places, on each screen it stands on, the sky is clear.
    pugi::xml_document scene, resources;
    ASSERT_TRUE(scene.load_file((kGame / "assets/data/scene-44.xml").c_str()));
    ASSERT_TRUE(resources.load_file((kGame / "assets/data/resources.xml").c_str()));
    const auto stars = scene.find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "background" && std::string(n.attribute("name").value()) == "Stars";
    });
    ASSERT_TRUE(stars);
    const fs::path file = kGame / "assets/graphics/1x" / ("background-" + std::string(stars.attribute("rid").value()) + "-0.png");
    auto sky = fw::BitmapData::fromFile(file.string());
    ASSERT_TRUE(sky) << fw::BitmapData::lastError();
    const auto byID = [&](const char* kind, int id) {
        return resources.find_node([&](pugi::xml_node n) { return std::string(n.name()) == kind && n.attribute("id").as_int() == id; });
    };
    const int unseen[] = {3903, 3905, 3985, 3987, 3911}; // the camera target, the walkers, the ground
    int words = 0;
    for (const pugi::xpath_node& n : scene.select_nodes("//actor")) {
        const pugi::xml_node a = n.node();
        const int type = a.attribute("id").as_int();
        if (std::find(std::begin(unseen), std::end(unseen), type) != std::end(unseen)) continue;
        const auto sprite = byID("sprite", byID("actor", type).attribute("sprite").as_int());
        ASSERT_TRUE(sprite) << "type " << type;
        const int x = a.attribute("x").as_int(), y = a.attribute("y").as_int();
        const int w = sprite.attribute("width").as_int(), h = sprite.attribute("height").as_int();
        for (const auto& [ox, oy] : {std::pair{0, 0}, {0, 220}, {400, 220}, {400, 0}}) {
            int lit = 0;
            for (int py = std::max(0, y - oy); py < std::min(220, y - oy + h); ++py)
                for (int px = std::max(0, x - ox); px < std::min(400, x - ox + w); ++px) lit += (sky->getPixel32(px, py) >> 24) != 0;
            words += lit == 0;
            EXPECT_EQ(lit, 0) << "a star under actor " << a.attribute("aid").value() << " (type " << type << ") on the screen at "
                              << ox << ", " << oy;
        }
    }
    EXPECT_GT(words, 10);
}

TEST(GameContent, TheBehaviourListAgreesWithTheRegisteredClasses)
{
    EXPECT_THAT(brisane::test::checkBehaviorList((kGame / "assets/data/behaviors.xml").string()), testing::IsEmpty());
}

TEST(GameContent, TheProgramStartsWithoutAComplaintAndReachesTheTitle)
{
    const ProgramRun r = ProgramRun::play({.frames = 400, .env = {{"YORVANE_FIXED_STEP_MS", "16"}}});
    EXPECT_TRUE(r.exitedCleanly()) << r.err;
    EXPECT_NE(r.out.find("Engine Scale: 3x"), std::string::npos) << r.out;
    EXPECT_THAT(r.scenes(), testing::Contains(44)) << r.out;
    EXPECT_THAT(r.complaints(), testing::IsEmpty()) << r.out;
}

using GameHarness = GameFixture;

TEST_F(GameHarness, RunsFixedStepsFromAFixedSeed)
{
    start(46);
    const int at = now();
    step(7);
    EXPECT_EQ(now(), at + 7);
    EXPECT_EQ(engine().stepCount, now());
    std::mt19937 seeded(SEED);
    EXPECT_EQ(brisane::Engine::random(), std::uniform_real_distribution<double>(0, 1)(seeded));
}

TEST_F(GameHarness, RecordsAttributesAndSaves)
{
    start(46, {{"Coin", 3}});
    EXPECT_EQ(engine().getGameAttribute("Coin").asInt(), 3);
    engine().setGameAttribute("Coin", 4);
    step();
    ASSERT_FALSE(attributes.empty());
    EXPECT_EQ(attributes.back().name, "Coin");
    EXPECT_EQ(attributes.back().text, "4");
    EXPECT_EQ(attributes.back().step, now());
    brisane::Script::saveGame("mySave");
    step();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].step, now());
}

} // namespace

} // namespace game_test
