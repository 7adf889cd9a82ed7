#pragma once
// Test support for actors: game data from inline files (no window), an
// engine with the per-scene containers made (one actor layer, the default
// container, the HUD layer, the groups of the game), actor types filed in
// the game data, and traces captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../io/GameDataFixture.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "engine/models/Group.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Trace.h"
#include "framework/tween/Actuate.h"

namespace brisane::test {

class ActorTest : public GameDataTest {
protected:
    std::shared_ptr<Engine> engine;
    std::shared_ptr<fw::Sprite> layer;   // the actor container of layer 0
    std::shared_ptr<fw::Sprite> layer1;  // the actor container of layer 1
    fw::TraceCapture traces;

    void SetUp() override
    {
        GameDataTest::SetUp();
        Data::get();
        GameModel::get();
        engine = std::make_shared<Engine>();
        Engine::engine = engine;
        Engine::physicsScale = 10;
        layer = std::make_shared<fw::Sprite>();
        layer1 = std::make_shared<fw::Sprite>();
        engine->actorsPerLayer[0] = layer;
        engine->actorsPerLayer[1] = layer1;
        engine->defaultGroup = std::make_shared<fw::Sprite>();
        engine->hudLayer = std::make_shared<fw::Sprite>();
        addGroup(GameModel::PLAYER_ID, "Players");
        addGroup(GameModel::ACTOR_ID, "Actors");
        addGroup(GameModel::REGION_ID, "Regions");
        engine->whenTypeGroupCreatedListeners = fw::newObjectMap();
        engine->whenTypeGroupDiesListeners = fw::newObjectMap();
        engine->typeGroupPositionListeners = fw::newIntMap();
        engine->collisionListeners = fw::newIntMap();
    }
    void TearDown() override
    {
        // Scene clean-up: every actor destroyed, the containers dropped.
        for (auto& a : engine->allActors.values()) a->destroy();
        for (auto& [id, pool] : engine->recycledActorsOfType)
            if (pool)
                for (auto& a : *pool) a->destroy();
        engine.reset();
        fw::Actuate::reset();
        Actor::resetStatics();
        Collision::resetStatics();
        Engine::resetStatics();
        GameDataTest::TearDown();
    }

    std::shared_ptr<Group> addGroup(int ID, const std::string& name)
    {
        auto g = std::make_shared<Group>(ID, name);
        engine->groups[ID] = g;
        engine->reverseGroups[name] = g;
        return g;
    }

    // An actor type without a sprite, filed in the game data under its ID.
    std::shared_ptr<ActorType> makeType(int ID, int physicsMode = 1, int groupID = GameModel::ACTOR_ID,
                                        bool pausable = false)
    {
        auto type = std::make_shared<ActorType>(ID, 0, "Type" + std::to_string(ID), groupID, -1, nullptr,
                                                B2BodyDef{}, physicsMode, false, pausable, false);
        Data::instance->resources[ID] = type;
        return type;
    }

    // A bare actor (not registered with the engine).
    std::shared_ptr<Actor> makeActor(int physicsMode = 1, double x = 0, double y = 0)
    {
        Actor::Args args;
        args.engine = engine.get();
        args.ID = 1;
        args.groupID = GameModel::ACTOR_ID;
        args.x = x;
        args.y = y;
        args.physicsMode = physicsMode;
        return Actor::create(args);
    }

    // A listener that counts its calls.
    static fw::Dynamic counter(int& calls)
    {
        return fw::fn([&calls](std::span<const fw::Dynamic>) -> fw::Dynamic {
            ++calls;
            return {};
        });
    }
};

} // namespace brisane::test
