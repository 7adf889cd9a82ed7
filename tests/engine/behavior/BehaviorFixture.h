#pragma once
// Test support for the behaviour runtime: a behaviour list, an engine
// object installed as the scripts' engine, the sample game classes
// registered, actors made and filed with the engine, behaviours attached as
// the engine attaches them, and traces captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../io/GameDataFixture.h"
#include "SampleBehavior.h"
#include "engine/Engine.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "framework/rt/Trace.h"

namespace brisane::test {

// The behaviour list of the tests: the sample behaviour with one attribute
// of every type, and a few scene behaviours.
inline const char* const kBehaviorsXml = R"(<behaviors>
  <behavior id="1" name="Sample" class="scripts.Design_1_1_Sample" type="actor">
    <actor id="0" name="actor" fullname="Actor" hidden="false"/>
    <int id="1" name="Lives" fullname="Lives" hidden="false" defaultValue="3"/>
    <number id="2" name="Speed" fullname="Speed" hidden="false" defaultValue="1"/>
    <bool id="3" name="Armed?" fullname="Armed?" hidden="false" defaultValue="false"/>
    <color id="4" name="Tint" fullname="Tint" hidden="false"/>
    <control id="5" name="Jump Key" fullname="Jump Key" hidden="false"/>
    <text id="6" name="_Title" fullname="Title" hidden="false"/>
    <sound id="7" name="Hit Sound" fullname="Hit Sound" hidden="false"/>
    <actortype id="8" name="Spawn" fullname="Spawn" hidden="false"/>
    <font id="9" name="Font" fullname="Font" hidden="false"/>
    <scene id="10" name="Next Scene" fullname="Next Scene" hidden="false"/>
    <actor id="11" name="Target" fullname="Target" hidden="false"/>
    <actorgroup id="12" name="Enemies" fullname="Enemies" hidden="false"/>
    <joint id="13" name="Hinge" fullname="Hinge" hidden="false"/>
    <list id="14" name="Path" fullname="Path" hidden="false"/>
    <map id="15" name="Options" fullname="Options" hidden="false"/>
    <int id="16" name="Secret" fullname="Secret" hidden="true"/>
    <int id="17" name="No Such Field" fullname="No Such Field" hidden="false"/>
  </behavior>
  <behavior id="2" name="Ghost" class="scripts.Nope" type="actor"/>
  <behavior id="3" name="Fragile" class="test.FailingInit" type="scene"/>
  <behavior id="4" name="Level" class="scripts.SceneEvents_4201" type="scene"/>
</behaviors>)";

class BehaviorTest : public GameDataTest {
protected:
    std::shared_ptr<Engine> engine;
    fw::TraceCapture traces;

    void SetUp() override
    {
        GameDataTest::SetUp();
        assets->files[Data::BEHAVIOR_FILE] = kBehaviorsXml;
        fw::Registry::get().add(scripts::Design_1_1_Sample::staticClassInfo());
        fw::Registry::get().add(scripts::SceneEvents_4201::staticClassInfo());
        engine = std::make_shared<Engine>();
        Engine::engine = engine;
        Script::engine = engine.get();
        engine->behaviors = std::make_shared<BehaviorManager>();
    }
    void TearDown() override
    {
        for (auto& actor : actors)
            if (actor) actor->destroy();
        actors.clear();
        engine->behaviors = nullptr;
        engine.reset();
        Script::resetStatics();
        Engine::resetStatics();
        GameDataTest::TearDown();
    }

    // An actor of the engine, filed under its ID; destroyed at the end.
    std::shared_ptr<Actor> makeActor(int ID)
    {
        Actor::Args args;
        args.engine = engine.get();
        args.ID = ID;
        args.physicsMode = 2;
        auto actor = Actor::create(args);
        engine->allActors.set(ID, actor);
        actors.push_back(actor);
        return actor;
    }

    // Attaches the behaviour of that ID from the behaviour list to the
    // manager for `owner` as the engine does for an actor or the scene, with
    // the attachment's raw values keyed by attribute ID; the scripts are not
    // created yet.
    std::shared_ptr<Behavior> attach(const std::shared_ptr<BehaviorManager>& manager, int behaviorID,
                                     fw::Object* owner,
                                     std::initializer_list<std::pair<std::string, fw::Dynamic>> values = {})
    {
        auto given = fw::newStringMap();
        for (const auto& [key, value] : values) given->set(key, value);
        auto instances = fw::newStringMap();
        instances->set(std::to_string(behaviorID), std::make_shared<BehaviorInstance>(behaviorID, given));
        Engine::initBehaviors(manager, instances, owner, engine.get(), false);
        return manager->behaviors.empty() ? nullptr : manager->behaviors.back();
    }

    std::vector<std::shared_ptr<Actor>> actors;
};

} // namespace brisane::test
