// The scripting interface on actors, actor types, groups, physics, the
// camera and the screen shake.

#include <box2d/b2_body.h>

#include "../models/ActorFixture.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/G.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/TileLayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/system/Clock.h"

using namespace brisane;

namespace {

const char* const kScript = "com.brisane.behavior.Script";

// Calls a Script function through the registry, with its arguments and result as Dynamic values.
// Tests use it beside the direct C++ call to check that argument conversion and defaults behave
// the same on both routes.
fw::Dynamic byName(const char* name, std::vector<fw::Dynamic> args = {})
{
    return fw::Registry::get().callStatic(kScript, name, args);
}

// Gives each test an engine that Script points at and one actor type with ID 20.
class ScriptActors : public test::ActorTest {
protected:
    std::shared_ptr<ActorType> type;

    void SetUp() override
    {
        ActorTest::SetUp();
        // Script::engine is a plain pointer that owns nothing, so the engine made by the base
        // set-up has to exist first and outlive every Script call.
        Script::engine = engine.get();
        type = makeType(20);
    }
    void TearDown() override
    {
        // The Script statics are cleared before the base class takes its engine down, so that
        // Script::engine never points at a destroyed engine.
        Script::resetStatics();
        ActorTest::TearDown();
    }
};

} // namespace

TEST_F(ScriptActors, TheLastCreatedActorIsTheLastOneMade)
{
    EXPECT_EQ(Script::getLastCreatedActor(), nullptr);
    auto first = Script::createActor(type, 10, 20, Script::FRONT);
    ASSERT_TRUE(first);
    EXPECT_EQ(Script::getLastCreatedActor(), first);
    EXPECT_EQ(Script::getActor(first->ID), first);

    // An actor for the next scene is no creation now.
    Script::createActorInNextScene(type, 0, 0, Script::BACK);
    EXPECT_EQ(Script::getLastCreatedActor(), first);

    // Recycled: the pool's resting actor comes back, and is the last created.
    Script::recycleActor(first);
    auto again = Script::createRecycledActor(type, 5, 6, Script::FRONT);
    EXPECT_EQ(again, first);
    EXPECT_EQ(Script::lastCreatedActor, first);
    // The only resting actor is in use again, so this call has to make a new one. The last
    // argument is a null in the layer's place.
    auto fresh = byName("createRecycledActor", {fw::Conv<std::shared_ptr<ActorType>>::to(type), 1, 2, {}})
                     .as<Actor>();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(Script::lastCreatedActor, fresh);

    // A null type: traced, no actor, and nothing remembered.
    EXPECT_EQ(Script::createActor(nullptr, 0, 0, 0), nullptr);
    EXPECT_TRUE(traces.contains("Tried to create actor with null or invalid type."));
    // The recycled actor was remembered until here, so a failed creation clears the last created
    // actor instead of leaving the older one.
    EXPECT_EQ(Script::getLastCreatedActor(), nullptr);

    // A wrong kind by name is a failed cast, not a crash.
    EXPECT_EQ(errorOf([] { byName("createActor", {"Type20", 0, 0, 0}); }), "Invalid Cast");
}

TEST_F(ScriptActors, TypesActorsAndGroupsAreLookedUp)
{
    auto other = makeType(21);
    EXPECT_EQ(Script::getActorType(20), type);
    EXPECT_EQ(Script::getActorType(999), nullptr);
    EXPECT_EQ(Script::getActorTypeByName("Type21"), other);
    // Type names are compared with their case: "Type21" is found, "type21" is not.
    EXPECT_EQ(Script::getActorTypeByName("type21"), nullptr);
    EXPECT_EQ(Script::getAllActorTypes(), (std::vector<std::shared_ptr<ActorType>>{type, other}));
    auto all = byName("getAllActorTypes").asArray();
    ASSERT_EQ(all->size(), 2u);
    EXPECT_EQ((*all)[1].as<ActorType>(), other);

    auto a = Script::createActor(type, 0, 0, 0);
    auto b = Script::createActor(type, 0, 0, 0);
    EXPECT_EQ(*Script::getActorsOfType(type), (std::vector<std::shared_ptr<Actor>>{a, b}));
    // Compares the pointers, where the line before compared the contents: the caller holds the
    // engine's list itself, not a copy.
    EXPECT_EQ(Script::getActorsOfType(type), engine->actorsOfType[type->ID]); // the engine's own list
    EXPECT_TRUE(Script::getActorsOfType(nullptr)->empty());
    EXPECT_TRUE(traces.contains("Error: getActorsOfType was passed a null type"));
    EXPECT_EQ(byName("getActorsOfType", {{}}).asArray()->size(), 0u);
    EXPECT_EQ(Script::getActor(12345), nullptr);

    EXPECT_EQ(Script::getActorGroup(GameModel::PLAYER_ID)->name, "Players");
    EXPECT_EQ(Script::getActorGroup(77), nullptr);
    EXPECT_EQ(Script::getGroupByName("Players")->ID, GameModel::PLAYER_ID);
    // A group looked up by an unknown name falls back to the group with ACTOR_ID, while an unknown
    // ID above gives null.
    EXPECT_EQ(Script::getGroupByName("Nobody")->ID, GameModel::ACTOR_ID); // never null
}

TEST_F(ScriptActors, ScreenCoordinatesAndShake)
{
    Engine::cameraX = -640;
    Engine::cameraY = -100;
    Engine::SCALE = 2;
    Engine::screenWidth = 400;
    Engine::screenHeight = 221;
    // The camera offset is negated and divided by the scale: 640 / 2 = 320 and 100 / 2 = 50. The
    // centre adds half the screen size, so x is 320 + 200 = 520 and y is 50 + 110.5 = 160.5, with
    // the half pixel kept.
    EXPECT_EQ(Script::getScreenX(), 320);
    EXPECT_EQ(Script::getScreenY(), 50);
    EXPECT_EQ(Script::getScreenXCenter(), 520);
    EXPECT_EQ(Script::getScreenYCenter(), 160.5);
    Engine::cameraX = Engine::cameraY = 0;
    Engine::SCALE = 1;
    Engine::screenWidth = 1200;
    EXPECT_EQ(byName("getScreenXCenter").asFloat(), 600);
    EXPECT_EQ(byName("getScreenX").asFloat(), 0);

    // No arguments, or nulls: intensity 0.05 for half a second.
    byName("startShakingScreen");
    EXPECT_TRUE(engine->isShaking);
    EXPECT_EQ(engine->shakeTimer, 500);
    EXPECT_EQ(engine->shakeIntensity, 0.05);
    Script::stopShakingScreen();
    EXPECT_FALSE(engine->isShaking);
    Script::startShakingScreen();
    EXPECT_EQ(engine->shakeTimer, 500);
    // The intensity comes first, then the duration in seconds, which the engine keeps in
    // milliseconds: 2 becomes 2000.
    byName("startShakingScreen", {0.2, 2});
    EXPECT_EQ(engine->shakeTimer, 2000);
    EXPECT_EQ(engine->shakeIntensity, 0.2);

    auto camera = makeActor();
    engine->camera = camera;
    EXPECT_EQ(Script::getCamera(), camera);
    camera->destroy();
}

TEST_F(ScriptActors, GravityUnitsAndContinuousCollision)
{
    // Without a world the engine keeps the gravity, handed out in dummyVec.
    Script::setGravity(0, 20);
    EXPECT_EQ(engine->gravityY, 20);
    // Copied into a local, because dummyVec is shared and may hold another value after a later
    // call.
    const b2Vec2 g = Script::getGravity();
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 20);
    EXPECT_EQ(Script::dummyVec.y, 20);
    auto named = byName("getGravity");
    EXPECT_EQ(named.field("y").toFloat(), 20);
    // Ten pixels make one physical unit, in both directions.
    EXPECT_EQ(Script::toPhysicalUnits(25), 2.5);
    EXPECT_EQ(byName("toPixelUnits", {2.5}).asFloat(), 25);

    // With a world, the world's.
    engine->world = std::make_shared<PhysicsWorld>(b2Vec2(0, 0), false);
    Script::setGravity(1, -3);
    EXPECT_EQ(engine->world->b2().GetGravity().y, -3);
    EXPECT_EQ(Script::getGravity().x, 1);
    // Setting the gravity of a world leaves the engine's own value at the 20 set before the world
    // existed.
    EXPECT_EQ(engine->gravityY, 20);

    // Here 0 asks for an actor with a Box2D body and 1 for a simple one.
    auto bodied = makeActor(0);
    ASSERT_NE(bodied->body, nullptr);
    auto simple = makeActor(1);
    Script::makeActorNotPassThroughTerrain(bodied);
    Script::makeActorNotPassThroughTerrain(simple);
    // A null actor must be passed over without an error.
    Script::makeActorNotPassThroughTerrain(nullptr);
    EXPECT_TRUE(engine->world->b2().GetContinuousPhysics());
    // In Box2D a bullet body gets continuous collision against other moving bodies too, not just
    // static ones. With physics on, the simple actor's own flag stays off.
    EXPECT_TRUE(bodied->body->IsBullet());
    EXPECT_FALSE(simple->continuousCollision);

    // Without physics only simple actors are concerned.
    Engine::NO_PHYSICS = true;
    byName("makeActorNotPassThroughTerrain", {fw::Conv<std::shared_ptr<Actor>>::to(simple)});
    EXPECT_TRUE(simple->continuousCollision);
    // The actors go before the world, since a Box2D world frees its bodies when it is destroyed
    // and would leave the actor with a dangling body pointer.
    bodied->destroy();
    simple->destroy();
    engine->world.reset();
}

TEST_F(ScriptActors, WithoutAnEngineCallsThrow)
{
    // A missing engine must surface as a script error that can be caught, not as a read through a
    // null pointer.
    Script::engine = nullptr;
    EXPECT_EQ(errorOf([] { Script::getActor(1); }), "Null Object Reference");
    // The type is null here too, but with an engine that is just traced; the error shows that the
    // missing engine decides the outcome.
    EXPECT_EQ(errorOf([] { byName("createActor", {{}, 0, 0, 0}); }), "Null Object Reference");
    EXPECT_EQ(errorOf([] { Script::startShakingScreen(); }), "Null Object Reference");
}

// ---- layers ---------------------------------------------------------------------------------------

namespace {

// A tile grid that records where it was asked to draw.
class RecordingTiles : public TileLayer {
public:
    RecordingTiles() : TileLayer(3, 0, nullptr, 0, 0) {}
    std::vector<std::pair<int, int>> draws;
    // Notes the position instead of rendering, so a test can count the redraws and check the
    // coordinates passed to each.
    void draw(int x, int y) override { draws.emplace_back(x, y); }
};

// The two layers are crossed on purpose: "7" is the name of the layer with ID 3 and also the ID of
// the layer named "Sky". A lookup of "7" therefore shows whether the text was read as an ID or as
// a name.
class ScriptLayers : public ScriptActors {
protected:
    std::shared_ptr<RecordingTiles> tiles = std::make_shared<RecordingTiles>();
    std::shared_ptr<Layer> scenery; // ID 3, named "7"
    std::shared_ptr<RegularLayer> sky; // ID 7, named "Sky", no tiles
    // The time in milliseconds that the clock reports. It moves only when a test adds to it, which
    // makes fades repeatable.
    int now = 0;

    void SetUp() override
    {
        ScriptActors::SetUp();
        fw::Clock::setSource([this] { return now; });
        scenery = std::make_shared<Layer>(3, "7", 1, 0.5, 1, 1, std::nullopt, tiles);
        sky = std::make_shared<RegularLayer>(7, "Sky", 0, 0, 0, 1, std::nullopt);
        // The scenery pointer is converted explicitly because the elements of a braced list need
        // one common type. Each layer is entered under both its ID and its name, the two keys
        // lookups go by.
        for (const std::shared_ptr<RegularLayer>& l : {std::shared_ptr<RegularLayer>(scenery), sky}) {
            engine->layers.set(l->ID, l);
            engine->layersByName[l->layerName] = l;
        }
        // Actors placed on layer 3 go into the scenery's own container.
        engine->actorsPerLayer[3] = scenery->actorContainer;
        engine->g = std::make_shared<G>();
        engine->transitionLayer = std::make_shared<fw::Sprite>();
        engine->transitionBitmapLayer = std::make_shared<fw::Sprite>();
    }
    void TearDown() override
    {
        // The clock's source captures this fixture, so it is removed before the fixture is gone.
        fw::Clock::reset();
        ScriptActors::TearDown();
    }
};

} // namespace

TEST_F(ScriptLayers, LayersAreFoundByIDOrName)
{
    // With 0 the text is read as an ID, with 1 as a name, so the same "7" gives two different
    // layers.
    EXPECT_EQ(Script::getLayer(0, "7"), sky);
    EXPECT_EQ(Script::getLayer(1, "7"), scenery);
    EXPECT_EQ(Script::getLayer(1, "Sky"), sky);
    EXPECT_EQ(Script::getLayer(0, "3"), scenery);
    EXPECT_EQ(Script::getLayer(0, "Sky"), nullptr); // not a number: ID 0, which no layer has
    // 2 also looks by name; read as an ID, "Sky" would give null as above.
    EXPECT_EQ(byName("getLayer", {2, "Sky"}).as<RegularLayer>(), sky);

    auto a = Script::createRecycledActorOnLayer(type, 4, 5, 1, "7");
    ASSERT_TRUE(a);
    // The name "7" led to the scenery, whose ID is 3.
    EXPECT_EQ(a->layerID, 3);
    EXPECT_EQ(Script::lastCreatedActor, a);
    EXPECT_EQ(errorOf([&] { Script::createRecycledActorOnLayer(type, 4, 5, 1, "Nope"); }), "Null Object Reference");
    // The failed call leaves the last created actor alone, unlike a creation with a null type.
    EXPECT_EQ(Script::lastCreatedActor, a);
}

TEST_F(ScriptLayers, OpacityShowsHidesAndFades)
{
    Script::hideTileLayer(1, "Sky");
    EXPECT_EQ(Script::getTileLayerOpacity(1, "Sky"), 0);
    Script::showTileLayer(0, "7");
    EXPECT_EQ(Script::getTileLayerOpacity(0, "7"), 100);

    // Fades take a fraction from 0 to 1, while the opacity is read back in percent. After 500 +
    // 600 = 1100 ms the one-second fade is over, and the result is 50 from the second call, not 80
    // from the first.
    Script::fadeTileLayerTo(1, "Sky", 0.8, 1);
    byName("fadeTileLayerTo", {1, "Sky", 0.5, 1, {}}); // takes over the first fade
    now += 500;
    fw::Actuate::update();
    now += 600;
    fw::Actuate::update();
    EXPECT_DOUBLE_EQ(Script::getTileLayerOpacity(1, "Sky"), 50);

    // These require the layer.
    for (auto op : {+[] { Script::showTileLayer(1, "Nope"); }, +[] { Script::hideTileLayer(0, "99"); },
                    +[] { Script::getTileLayerOpacity(1, "Nope"); },
                    +[] { Script::fadeTileLayerTo(1, "Nope", 1, 1); }})
        EXPECT_EQ(errorOf(op), "Null Object Reference");
    // Inside a listener walk the error is traced and the walk goes on.
    int after = 0;
    Engine::invokeListeners(fw::newArray({fw::fn([](std::span<const fw::Dynamic>) -> fw::Dynamic {
                                              Script::showTileLayer(1, "Nope");
                                              return {};
                                          }),
                                          counter(after)}));
    // The second listener counts its calls, so 1 means it ran although the first one threw.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(traces.contains("Null Object Reference"));
}

TEST_F(ScriptLayers, BlendModesRedrawTheTilesAtOnce)
{
    Engine::cameraX = -101;
    Engine::cameraY = -40;
    Script::setBlendModeForLayer(1, "7", fw::BlendMode::ADD);
    EXPECT_EQ(tiles->blendName, "ADD");
    ASSERT_EQ(tiles->draws.size(), 1u);
    // -101 * 0.5 is -50.5, which truncation toward zero makes -50; rounding down would give -51.
    EXPECT_EQ(tiles->draws[0], std::make_pair(-50, -40)); // scroll factors 0.5 and 1, truncated
    // By name the blend mode may be a text in lower case. A text that names no mode fails as a
    // cast.
    byName("setBlendModeForLayer", {0, "3", "multiply"});
    EXPECT_EQ(tiles->blendName, "MULTIPLY");
    EXPECT_EQ(errorOf([] { byName("setBlendModeForLayer", {0, "3", "sparkly"}); }), "Invalid Cast");

    // Nothing for a layer without tiles or none.
    Script::setBlendModeForLayer(1, "Sky", fw::BlendMode::ADD);
    Script::setBlendModeForLayer(1, "Nope", fw::BlendMode::ADD);
    // One draw each for ADD and MULTIPLY. Neither the failed cast nor the two calls without tiles
    // added another.
    EXPECT_EQ(tiles->draws.size(), 2u);
}

TEST_F(ScriptLayers, TheDrawingContextFollowsTheChosenLayer)
{
    // The engine keeps one drawing context; choosing a layer only repoints its graphics and
    // canvas.
    G& g = *engine->g;
    Script::setDrawingLayer(1, "7");
    EXPECT_EQ(g.graphics, &scenery->overlay->graphics);
    EXPECT_EQ(g.canvas, scenery->bitmapOverlay.get());

    Script::setDrawingLayerToSceneLayer();
    EXPECT_EQ(g.graphics, &engine->transitionLayer->graphics);
    EXPECT_EQ(g.canvas, engine->transitionBitmapLayer.get());

    // Nothing for a layer without overlays, none, or a null actor.
    Script::setDrawingLayer(1, "Sky");
    Script::setDrawingLayer(1, "Nope");
    Script::transitionToLayer(nullptr);
    Script::setDrawingLayerToActorLayer(nullptr);
    // The canvas is still the one chosen before the four calls, so each of them left the context
    // untouched.
    EXPECT_EQ(g.canvas, engine->transitionBitmapLayer.get());

    auto actor = Script::createActor(type, 0, 0, 3);
    Script::setDrawingLayerToActorLayer(actor);
    EXPECT_EQ(g.canvas, scenery->bitmapOverlay.get());
    // Moves the context away from the scenery first, so the check after transitionToLayer cannot
    // pass on what the actor's layer left behind.
    Script::setDrawingLayerToSceneLayer();
    byName("transitionToLayer", {fw::Conv<std::shared_ptr<Layer>>::to(scenery)});
    EXPECT_EQ(g.graphics, &scenery->overlay->graphics);
}
