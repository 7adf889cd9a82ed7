// Behaviours creating their scripts by class name from the behaviour list,
// filling the attributes and starting them.

#include <cmath>

#include "BehaviorFixture.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/ActorType.h"
#include "engine/models/Font.h"
#include "engine/models/Group.h"
#include "engine/models/Scene.h"
#include "engine/models/Sound.h"

using namespace brisane;
using brisane::test::BehaviorTest;
using scripts::Design_1_1_Sample;

namespace {

std::shared_ptr<Design_1_1_Sample> sampleOf(const Behavior& b)
{
    return std::dynamic_pointer_cast<Design_1_1_Sample>(b.script);
}

// A scene script whose init fails with a script error until told otherwise.
class FailingInit : public SceneScript {
    FW_CLASS_INFO
public:
    static inline bool fail = true;
    int runs = 0;
    void init() override
    {
        ++runs;
        addWhenUpdatedListener(nullptr, [](double, fw::ArrayPtr) {});
        if (fail) throw fw::ScriptError("broken init");
    }
};

const fw::ClassInfo& FailingInit::staticClassInfo()
{
    static const fw::ClassInfo info = declare<FailingInit>("test.FailingInit").build();
    return info;
}

// An actor script whose construction fails with a script error.
class BrokenScript : public ActorScript {
    FW_CLASS_INFO
public:
    explicit BrokenScript(Actor* actor) : ActorScript(actor) { throw fw::ScriptError("broken construction"); }
};

const fw::ClassInfo& BrokenScript::staticClassInfo()
{
    static const fw::ClassInfo info = declare<BrokenScript>("test.BrokenScript").build();
    return info;
}

} // namespace

class BehaviorInitTest : public BehaviorTest {
protected:
    std::shared_ptr<Actor> owner;

    void SetUp() override
    {
        BehaviorTest::SetUp();
        fw::Registry::get().add(FailingInit::staticClassInfo());
        assets->files[Data::RESOURCE_FILE] = R"(<resources><sound id="3" name="S" stream="false" loop="false"
            pan="0" volume="1" type="ogg"/><font id="5" name="F"/></resources>)";
        assets->files[Data::SCENE_FILE] = R"(<scenes><scene id="1" name="Map"/></scenes>)";
        GameModel::get()->loadScenes();
        owner = makeActor(1);
    }
    std::shared_ptr<Behavior> sample(std::initializer_list<std::pair<std::string, fw::Dynamic>> values)
    {
        return attach(owner->behaviors, 1, owner.get(), values);
    }
};

TEST_F(BehaviorInitTest, CreatesTheScriptByNameAndFillsEveryAttributeType)
{
    auto target = makeActor(7);
    engine->groups[4] = std::make_shared<Group>(4, "Enemies");
    auto path = fw::newArray({1, 2});
    auto options = fw::newStringMap();
    options->set("k", "v");
    auto b = sample({{"0", "7"}, {"1", "12abc"}, {"2", " 2.5e1x"}, {"3", "True"}, {"4", "255,0,0,255"},
                     {"5", "action1"}, {"6", "Hello"}, {"7", "3"}, {"8", "3"}, {"9", "5"}, {"10", "1"},
                     {"11", "7"}, {"12", "4"}, {"13", "2"}, {"14", path}, {"15", options}});
    ASSERT_NE(b->cls, nullptr);
    owner->behaviors->initScripts();

    auto s = sampleOf(*b);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->wrapper, b.get());
    EXPECT_EQ(s->actor, owner.get()); // the "actor" attribute never replaces the owner
    EXPECT_EQ(s->_Lives, 12);
    EXPECT_EQ(s->_Speed, 25);
    EXPECT_FALSE(s->_Armed); // only "true" is true
    EXPECT_EQ(uint32_t(s->_Tint), 0xFFFF0000u);
    EXPECT_EQ(s->_JumpKey, "action1");
    EXPECT_EQ(s->_Title, "Hello");
    ASSERT_NE(s->_HitSound, nullptr);
    EXPECT_EQ(s->_HitSound->ID, 3);
    EXPECT_EQ(s->_Spawn, nullptr); // resource 3 is a sound, not an actor type
    ASSERT_NE(s->_Font, nullptr);
    EXPECT_EQ(s->_Font->ID, 5);
    ASSERT_NE(s->_NextScene, nullptr);
    EXPECT_EQ(s->_NextScene->name, "Map");
    EXPECT_EQ(s->_Target, target);
    EXPECT_EQ(s->_Enemies, engine->groups[4]);
    EXPECT_TRUE(s->_Hinge.isNull()); // joints are never assigned
    EXPECT_EQ(*s->_Path, *path);
    EXPECT_NE(s->_Path, path); // a copy
    EXPECT_EQ(s->_Options->get("k").asString(), "v");
    EXPECT_NE(s->_Options, options);
    EXPECT_TRUE(s->scriptInit);
    EXPECT_EQ(owner->whenUpdatedListeners->size(), 1u); // init registered its listener
    EXPECT_TRUE(traces.lines().empty());

    // Its listeners run in a step of its actor; disabled, they keep quiet.
    const fw::Dynamic elapsed[] = {10.0};
    fw::invokeListeners(owner->whenUpdatedListeners, elapsed, {"Actor", 1});
    owner->disableBehavior("Sample");
    fw::invokeListeners(owner->whenUpdatedListeners, elapsed, {"Actor", 1});
    EXPECT_EQ(s->updates, 1);
}

TEST_F(BehaviorInitTest, UnknownFieldsHiddenAttributesAndLenientNumbers)
{
    auto b = sample({{"16", "99"}, {"17", "5"}, {"1", "0x1F"}, {"2", "x"}, {"4", "255,0,0"}});
    owner->behaviors->initScripts();
    auto s = sampleOf(*b);
    EXPECT_TRUE(traces.contains("Could not init attribute: No Such Field - Invalid field:No Such Field"));
    EXPECT_EQ(s->_Lives, 31); // the others are still copied
    EXPECT_TRUE(std::isnan(s->_Speed));
    EXPECT_EQ(s->_Tint, 0x00FF0000);
    EXPECT_EQ(traces.lines().size(), 1u); // a hidden attribute is never written
}

TEST_F(BehaviorInitTest, ThisActorIsTheOwner)
{
    makeActor(0);
    auto b = sample({{"11", "thisactor"}});
    owner->behaviors->initScripts();
    EXPECT_EQ(sampleOf(*b)->_Target, owner);
}

TEST_F(BehaviorInitTest, EachScriptGetsItsOwnListsAndDefaultsStayWithoutValues)
{
    auto a = sample({{"14", ""}, {"15", ""}});
    auto b = sample({{"14", ""}, {"15", fw::Dynamic()}});
    owner->behaviors->initScripts();
    auto sa = sampleOf(*a), sb = sampleOf(*b);
    EXPECT_TRUE(sa->_Path->empty());
    EXPECT_NE(sa->_Path, sb->_Path);
    EXPECT_NE(sa->_Options, sb->_Options);
    EXPECT_EQ(sa->_Lives, 3); // no value given: the constructor's default
    EXPECT_EQ(sa->_JumpKey, "up");
}

TEST_F(BehaviorInitTest, SkippedInitWaitsForEnableBehavior)
{
    auto b = sample({{"1", "5"}});
    b->enabled = false;
    owner->behaviors->initScripts();
    auto s = sampleOf(*b);
    EXPECT_EQ(s->_Lives, 5); // attributes are filled
    EXPECT_FALSE(s->scriptInit);
    EXPECT_TRUE(owner->whenUpdatedListeners->empty());

    owner->enableBehavior("Sample");
    owner->enableBehavior("Sample");
    EXPECT_TRUE(s->scriptInit);
    EXPECT_TRUE(b->enabled);
    EXPECT_EQ(owner->whenUpdatedListeners->size(), 1u); // init ran once
}

TEST_F(BehaviorInitTest, UnknownClassGivesAnEmptySceneScript)
{
    auto b = attach(owner->behaviors, 2, owner.get());
    EXPECT_EQ(b->cls, nullptr);
    owner->behaviors->initScripts();
    EXPECT_TRUE(traces.contains("Could not init Behavior: Ghost with scripts.Nope"));
    ASSERT_NE(b->script, nullptr);
    EXPECT_EQ(&b->script->classInfo(), &SceneScript::staticClassInfo());
    EXPECT_EQ(b->script->wrapper, nullptr);
    EXPECT_FALSE(b->script->scriptInit);

    // It still works as a record: messages find nothing and are ignored.
    EXPECT_TRUE(owner->shout("_customEvent_Hit", fw::newArray()).isNull());
    owner->disableBehavior("Ghost");
    EXPECT_FALSE(owner->isBehaviorEnabled("Ghost"));
}

// A behaviour list entry whose class is an actor script where a scene
// script is declared (or the reverse) is an error naming the list and the
// entry, not a bare "Invalid Cast".
TEST_F(BehaviorInitTest, AClassOfTheOtherKindIsAnErrorNamingTheEntry)
{
    const auto& definitions = Data::get()->behaviors;
    definitions.at(1)->type = "scene"; // Sample: an actor script
    definitions.at(4)->type = "actor"; // Level: a scene script
    const auto error = [&](auto&& f) { return errorOf(f); };
    EXPECT_EQ(error([&] { attach(engine->behaviors, 1, nullptr), engine->behaviors->initScripts(); }),
              "assets/data/behaviors.xml: behaviour 1 (\"Sample\") is of type \"scene\", but its class "
              "scripts.Design_1_1_Sample is an actor script");
    EXPECT_EQ(error([&] { attach(owner->behaviors, 4, owner.get()), owner->behaviors->initScripts(); }),
              "assets/data/behaviors.xml: behaviour 4 (\"Level\") is of type \"actor\", but its class "
              "scripts.SceneEvents_4201 is a scene script");
}

// A behaviour the scene's list gives where it cannot be made (an actor
// behaviour given to the scene itself, a script whose construction fails) is
// an error naming the scene's file, the scene, the owner and the behaviour.
TEST_F(BehaviorInitTest, ABehaviourGivenWhereItCannotBeMadeNamesTheSceneAndTheOwner)
{
    engine->scene = std::make_shared<Scene>(5, "Five");
    fw::Registry::get().add(BrokenScript::staticClassInfo());
    Data::get()->behaviors[5] = std::make_shared<Behavior>(nullptr, nullptr, 5, "Broken", "test.BrokenScript", true,
                                                           true, fw::newStringMap(), "actor", false);
    const auto type = std::make_shared<ActorType>(30, -1, "Walker", 0, -1, fw::newStringMap(), B2BodyDef(), 2, false,
                                                  false, true);
    owner->type = type;
    owner->typeID = 30;
    EXPECT_EQ(errorOf([&] { attach(engine->behaviors, 1, engine.get()), engine->behaviors->initScripts(); }),
              "assets/data/scene-5.xml: scene 5 (Five) itself is given behaviour 1 (\"Sample\"), an actor behaviour "
              "(its class scripts.Design_1_1_Sample is an actor script), which only an actor can have");
    EXPECT_EQ(errorOf([&] { attach(owner->behaviors, 5, owner.get()), owner->behaviors->initScripts(); }),
              "assets/data/scene-5.xml: scene 5 (Five), actor 1 (type 30 \"Walker\"): behaviour 5 (\"Broken\") "
              "(class test.BrokenScript) cannot be made: broken construction");
    engine->scene = nullptr;
}

TEST_F(BehaviorInitTest, FailingInitIsTracedAndTriedAgainOnEnable)
{
    auto b = attach(engine->behaviors, 3, nullptr);
    FailingInit::fail = true;
    engine->behaviors->initScripts();
    auto s = std::dynamic_pointer_cast<FailingInit>(b->script);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(traces.contains("Error in when created for behavior: Fragile"));
    EXPECT_TRUE(traces.contains("broken init"));
    EXPECT_FALSE(s->scriptInit);
    EXPECT_EQ(engine->whenUpdatedListeners->size(), 1u); // registered before the failure: kept

    FailingInit::fail = false;
    engine->behaviors->enableBehavior("Fragile");
    EXPECT_EQ(s->runs, 2);
    EXPECT_TRUE(s->scriptInit);
    engine->behaviors->enableBehavior("Fragile");
    EXPECT_EQ(s->runs, 2);
}

TEST_F(BehaviorInitTest, SceneScriptsListenToTheEngine)
{
    auto b = attach(engine->behaviors, 4, nullptr);
    engine->behaviors->initScripts();
    auto s = std::dynamic_pointer_cast<scripts::SceneEvents_4201>(b->script);
    ASSERT_NE(s, nullptr);

    // A step of the engine calls its when-updated listeners.
    auto step = [&] { Engine::invokeListeners2(engine->whenUpdatedListeners, 10.0); };
    step();
    EXPECT_EQ(s->_Score, 11);
    engine->behaviors->disableBehavior("Level");
    step();
    EXPECT_EQ(s->_Score, 11); // the guard keeps a disabled behaviour quiet
    engine->behaviors->enableBehavior("Level");
    step();
    EXPECT_EQ(s->_Score, 12);
    EXPECT_EQ(engine->behaviors->call2("Level", "_customBlock_Score", fw::newArray()).asInt(), 12);
}

TEST_F(BehaviorInitTest, ADestroyedActorsScriptsAreReleased)
{
    std::weak_ptr<Script> kept;
    std::weak_ptr<Actor> gone;
    auto other = makeActor(2);
    {
        auto b = sample({{"11", "2"}});
        owner->behaviors->initScripts();
        auto s = sampleOf(*b);
        // Listeners on the engine, another actor and the script itself.
        s->addMousePressedListener([s = s.get()] { ++s->hits; });
        s->addWhenKilledListener(other, [](fw::ArrayPtr) {});
        s->addPropertyChangeListener("_Lives", "_Speed", [](fw::Dynamic, fw::ArrayPtr) {});
        kept = s;
        gone = owner;
        EXPECT_EQ(engine->whenMousePressedListeners->size(), 1u);

        engine->allActors.remove(1);
        actors.erase(actors.begin());
        owner->destroy();
        owner.reset();
    }
    EXPECT_TRUE(kept.expired());
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(engine->whenMousePressedListeners->empty());
    EXPECT_TRUE(other->whenKilledListeners->empty());
}

// An actor placed with a behaviour list of its own runs that list alone: its
// type's list, the type's event script with it, is only the default, however
// the event's ID is written.
TEST_F(BehaviorInitTest, APlacementWithItsOwnBehavioursRunsThatListAlone)
{
    for (const char* event : {"1", "01"}) {
        SCOPED_TRACE(event);
        auto typeValues = fw::newStringMap();
        typeValues->set(event, std::make_shared<BehaviorInstance>(1, fw::newStringMap()));
        auto type = std::make_shared<ActorType>(30, -1, "Scripted", 0, -1, typeValues, B2BodyDef(), 2, false, false, true);
        for (const bool ownList : {false, true}) {
            SCOPED_TRACE(ownList ? "its own list" : "the type's list");
            Actor::Args args;
            args.engine = engine.get();
            args.ID = int(actors.size()) + 31;
            args.physicsMode = 2;
            args.actorType = type;
            if (ownList) args.behaviorValues = fw::newStringMap();
            auto a = Actor::create(args);
            actors.push_back(a);
            ASSERT_EQ(a->behaviors->behaviors.size(), ownList ? 0u : 1u);
            if (!ownList) {
                EXPECT_EQ(a->behaviors->behaviors.front()->name, "Sample");
            }
        }
    }
}
