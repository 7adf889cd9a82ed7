// The engine's actor registry: creation and IDs, removal, recycling pools,
// lookup, groups, layer placement and the HUD table.

#include "engine/behavior/TimedTask.h"
#include "engine/models/scene/ActorInstance.h"
#include "models/ActorFixture.h"

using namespace brisane;
using brisane::test::ActorTest;

namespace {
class EngineActors : public ActorTest {
protected:
    std::shared_ptr<ActorType> type;
    void SetUp() override
    {
        ActorTest::SetUp();
        type = makeType(20);
    }
    std::shared_ptr<Actor> placed(int elementID, int layerID = 0)
    {
        auto record = std::make_shared<ActorInstance>(elementID, 0, 0, 1, 1, layerID, 0, type->groupID, type->ID,
                                                      nullptr, false);
        return engine->createActor(record);
    }
    size_t poolSize()
    {
        const auto& pool = engine->recycledActorsOfType[type->ID];
        return pool ? pool->size() : 0;
    }
};
} // namespace

TEST_F(EngineActors, PlacedActorsKeepTheirIDsAndRunTimeOnesCountOn)
{
    auto first = engine->createActorOfType(type, 0, 0, 0);
    auto second = engine->createActorOfType(type, 0, 0, 0);
    EXPECT_EQ(first->ID, 1);
    EXPECT_EQ(second->ID, 2);
    auto placed57 = placed(57);
    EXPECT_EQ(placed57->ID, 57);
    EXPECT_EQ(engine->createActorOfType(type, 0, 0, 0)->ID, 58);
    auto placed12 = placed(12);
    EXPECT_EQ(placed12->ID, 12);
    EXPECT_EQ(engine->createActorOfType(type, 0, 0, 0)->ID, 59);
    EXPECT_EQ(engine->getActor(57), placed57);
    EXPECT_EQ(placed57->name, "Type20");
    EXPECT_EQ(placed57->parent(), layer.get());
}

TEST_F(EngineActors, PlacedScaleAppliesAtOnce)
{
    auto record = std::make_shared<ActorInstance>(5, 0, 0, 2, 3, 0, 0, type->groupID, type->ID, nullptr, false);
    auto a = engine->createActor(record);
    EXPECT_EQ(a->realScaleX, 2);
    EXPECT_EQ(a->realScaleY, 3);
}

TEST_F(EngineActors, CreationRegistersEverywhere)
{
    int typeCalls = 0, groupCalls = 0;
    engine->whenTypeGroupCreatedListeners->set(type.get(), fw::newArray({counter(typeCalls)}));
    engine->whenTypeGroupCreatedListeners->set(engine->groups[GameModel::ACTOR_ID].get(),
                                               fw::newArray({counter(groupCalls)}));
    auto a = engine->createActorOfType(type, 10.9, -3.7, 1);
    EXPECT_EQ(a->parent(), layer1.get());
    EXPECT_EQ(a->layerID, 1);
    EXPECT_EQ(engine->getActorsOfType(type)->size(), 1u);
    EXPECT_EQ(poolSize(), 1u);
    EXPECT_EQ(engine->groups[GameModel::ACTOR_ID]->list.size(), 1u);
    EXPECT_EQ(typeCalls, 1);
    EXPECT_EQ(groupCalls, 1);
    EXPECT_TRUE(a->handlesCollisions); // its scripts were started

    // Mode 2 actors join no group.
    auto ghost = makeType(21, 2);
    auto g = engine->createActorOfType(ghost, 0, 0, 0);
    EXPECT_EQ(engine->getActor(g->ID), g);
    EXPECT_EQ(engine->groups[GameModel::ACTOR_ID]->list.size(), 1u);
}

// The position is truncated toward zero as the run time truncates numbers:
// NaN gives 0, and a value past the integers the nearest end of them.
TEST_F(EngineActors, CreationTruncatesThePosition)
{
    struct Case {
        double x, y;
        int atX, atY;
    };
    for (const Case& c : {Case{10.9, -3.7, 10, -3}, Case{NAN, 5, 0, 5}, Case{1e300, -1e300, INT32_MAX, INT32_MIN}}) {
        SCOPED_TRACE(c.x);
        auto a = engine->createActorOfType(type, c.x, c.y, 1);
        // An actor without a picture stands at its record's position, in
        // physics units.
        EXPECT_NEAR(a->realX * Engine::physicsScale, c.atX, 1e-3);
        EXPECT_NEAR(a->realY * Engine::physicsScale, c.atY, 1e-3);
    }
}

TEST_F(EngineActors, NullTypesAreTracedAndGiveNoActor)
{
    EXPECT_EQ(engine->createActorOfType(nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(traces.lines().size(), 1u);
    EXPECT_TRUE(traces.contains("Tried to create actor with null or invalid type."));
    EXPECT_EQ(engine->getRecycledActorOfTypeOnLayer(nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(engine->getRecycledActorOfType(nullptr, 0, 0, 0), nullptr);
    EXPECT_TRUE(engine->getActorsOfType(nullptr)->empty());
    EXPECT_TRUE(traces.contains("Error: getActorsOfType was passed a null type"));
    EXPECT_EQ(engine->allActors.size(), 0u);
    EXPECT_EQ(engine->nextID, 0);
}

TEST_F(EngineActors, PoolReuseReturnsTheOldestRestingActor)
{
    auto a = engine->createActorOfType(type, 0, 0, 0);
    auto b = engine->createActorOfType(type, 0, 0, 0);
    auto c = engine->createActorOfType(type, 0, 0, 0);
    int created = 0;
    engine->whenTypeGroupCreatedListeners->set(type.get(), fw::newArray({counter(created)}));
    engine->recycleActor(b);
    engine->recycleActor(a);
    EXPECT_TRUE(a->recycled);
    EXPECT_FALSE(a->drawActor);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(engine->getActor(a->ID), nullptr);                         // not found while resting
    EXPECT_EQ(engine->getActorsOfType(type)->size(), 3u);                // but still of its type
    EXPECT_EQ(engine->groups[GameModel::ACTOR_ID]->list.size(), 3u);     // and of its group

    a->alpha = 0.2;
    auto got = engine->getRecycledActorOfTypeOnLayer(type, 30, 40, 1);
    EXPECT_EQ(got, a); // made first, so taken first
    EXPECT_EQ(got->ID, 1);
    EXPECT_FALSE(got->recycled || got->dead || got->dying);
    EXPECT_TRUE(got->drawActor);
    EXPECT_EQ(got->alpha, 1);
    EXPECT_EQ(got->realAngle, 0);
    EXPECT_EQ(got->realScaleX, 1);
    EXPECT_EQ(got->parent(), layer1.get());
    EXPECT_EQ(got->getX(), 30);
    EXPECT_EQ(got->getY(), 40);
    EXPECT_EQ(engine->getActor(1), a);
    EXPECT_EQ(created, 1);

    EXPECT_EQ(engine->getRecycledActorOfType(type, 0, 0, 1), b);
    // Nothing resting: a new actor, appended to the pool.
    auto d = engine->getRecycledActorOfTypeOnLayer(type, 0, 0, 0);
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    EXPECT_NE(d, c);
    EXPECT_EQ(poolSize(), 4u);
    EXPECT_EQ(d->ID, 4);
}

TEST_F(EngineActors, RecyclingRunsKillListenersOnce)
{
    auto a = engine->createActorOfType(type, 0, 0, 0);
    int killed = 0;
    a->whenKilledListeners->push_back(counter(killed));
    // A killed-listener that recycles the same actor does not start it over.
    a->whenKilledListeners->push_back(fw::fn([this, a](std::span<const fw::Dynamic>) -> fw::Dynamic {
        engine->recycleActor(a);
        return {};
    }));
    engine->tasks.push_back(std::make_shared<TimedTask>(fw::Callable(), 100, false, a));
    engine->tasks.push_back(std::make_shared<TimedTask>(fw::Callable(), 100, false, a));
    engine->tasks.push_back(std::make_shared<TimedTask>(fw::Callable(), 100, false, nullptr));
    engine->recycleActor(a);
    engine->recycleActor(a);
    engine->recycleActor(nullptr);
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(a->recycled);
    EXPECT_EQ(engine->tasks.size(), 1u); // both of its tasks are gone
    EXPECT_TRUE(a->whenKilledListeners->empty());
}

TEST_F(EngineActors, RemovalAndHUDEntries)
{
    auto plain = engine->createActorOfType(type, 0, 0, 0);
    auto hud = engine->createActorOfType(type, 0, 0, 0);
    hud->makeAlwaysSimulate();
    hud->anchorToScreen();
    EXPECT_EQ(hud->parent(), engine->hudLayer.get());
    EXPECT_EQ(engine->hudActors.size(), 2u); // one entry per addition
    hud->unanchorFromScreen();
    EXPECT_EQ(engine->hudActors.size(), 1u);
    EXPECT_EQ(hud->parent(), layer.get());
    hud->makeSometimesSimulate();
    EXPECT_EQ(engine->hudActors.size(), 0u);
    engine->removeHUDActor(plain); // not there: nothing changes
    EXPECT_EQ(engine->hudActors.size(), 0u);

    hud->anchorToScreen();
    engine->removeActor(plain);
    EXPECT_EQ(engine->hudActors.size(), 1u);
    engine->removeActor(hud);
    EXPECT_EQ(engine->hudActors.size(), 0u);
    EXPECT_TRUE(hud->destroyed);
    EXPECT_EQ(engine->getActor(hud->ID), nullptr);
    EXPECT_TRUE(engine->getActorsOfType(type)->empty());
    // Both stay in the pool, never taken again, until optimizePool.
    EXPECT_EQ(poolSize(), 2u);
    EXPECT_EQ(engine->getRecycledActorOfTypeOnLayer(type, 0, 0, 0)->ID, 3); // a new one
    engine->optimizePool();
    EXPECT_EQ(poolSize(), 3u); // only resting actors leave it
}

TEST_F(EngineActors, ListsOfTypeAreTheEnginesOwn)
{
    auto a = engine->createActorOfType(type, 0, 0, 0);
    auto list = engine->getActorsOfType(type);
    EXPECT_EQ(list, engine->actorsOfType[type->ID]);
    auto b = engine->createActorOfType(type, 0, 0, 0);
    EXPECT_EQ(*list, (ActorList{a, b})); // the caller sees the engine's changes
    EXPECT_EQ(engine->getRecycledActorsOfType(type), engine->recycledActorsOfType[type->ID]);

    // A type without actors: a new empty list that the engine does not keep.
    auto other = makeType(31);
    auto none = engine->getActorsOfType(other);
    none->push_back(a);
    EXPECT_TRUE(engine->getActorsOfType(other)->empty());
    EXPECT_EQ(engine->getRecycledActorsOfType(other), nullptr);
}

TEST_F(EngineActors, GroupMembershipAfterCreateRecycleAndDestroy)
{
    auto actors = engine->groups[GameModel::ACTOR_ID];
    auto a = engine->createActorOfType(type, 0, 0, 0);
    EXPECT_EQ(actors->list.size(), 1u);
    engine->recycleActor(a);
    EXPECT_EQ(actors->list.size(), 1u); // a resting actor stays in its group
    engine->getRecycledActorOfTypeOnLayer(type, 0, 0, 0);
    a->die();
    engine->removeActor(a);
    EXPECT_TRUE(actors->list.empty()); // a removed one is forgotten
    EXPECT_EQ(a->collide(GameModel::ACTOR_ID, 0, 0), nullptr);
}

TEST_F(EngineActors, OptimizePoolRemovesRestingActors)
{
    auto a = engine->createActorOfType(type, 0, 0, 0);
    auto b = engine->createActorOfType(type, 0, 0, 0);
    auto c = engine->createActorOfType(type, 0, 0, 0);
    engine->recycleActor(a);
    engine->recycleActor(c);
    engine->optimizePool();
    EXPECT_TRUE(a->destroyed && c->destroyed);
    EXPECT_FALSE(b->destroyed);
    ASSERT_EQ(poolSize(), 1u);
    EXPECT_EQ((*engine->recycledActorsOfType[type->ID])[0], b);
}

TEST_F(EngineActors, LayerPlacement)
{
    auto a = engine->createActorOfType(type, 0, 0, 0);
    traces.clear();
    engine->moveActorToLayer(a, 9);
    EXPECT_EQ(a->parent(), engine->defaultGroup.get());
    EXPECT_EQ(a->layerID, 9);
    EXPECT_TRUE(traces.contains("Layer ID: 9 does not exist"));
    EXPECT_TRUE(traces.contains("Putting actor inside default group"));
    engine->removeActorFromLayer(a, 0); // not in that layer: nothing changes
    EXPECT_EQ(a->parent(), engine->defaultGroup.get());
    engine->removeActorFromLayer(a, 9);
    EXPECT_TRUE(traces.contains("Assuming default group"));
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(EngineActors, GroupLookup)
{
    auto a = engine->createActorOfType(type, 0, 0, 0);
    EXPECT_EQ(engine->getGroup(GameModel::INHERIT_ID, a), engine->groups[GameModel::ACTOR_ID]);
    EXPECT_EQ(engine->getGroup(GameModel::INHERIT_ID), nullptr);
    EXPECT_EQ(engine->getGroup(77), nullptr);
    EXPECT_EQ(engine->getGroupByName("Regions"), engine->groups[GameModel::REGION_ID]);
    EXPECT_EQ(engine->getGroupByName("Nobody"), engine->groups[GameModel::ACTOR_ID]);
    EXPECT_EQ(a->getGroup(), engine->groups[GameModel::ACTOR_ID]);
}

// Creating, killing and recycling actors keeps nothing behind: every removed
// actor is freed, and what the engine and the reused actor hold stays as it
// was after the first cycles, however many more follow.
TEST_F(EngineActors, ManyLifeCyclesLeaveNothingBehind)
{
    auto foreign = fw::newArray(); // a list of someone else's that the actors' scripts listen on
    auto cycle = [&](int i) -> std::weak_ptr<Actor> {
        auto a = engine->getRecycledActorOfTypeOnLayer(type, i % 50, 0, 0);
        a->whenKilledListeners->push_back(fw::fn([a](std::span<const fw::Dynamic>) -> fw::Dynamic { return {}; }));
        a->makeAlwaysSimulate();
        auto b = engine->createActorOfType(type, 0, 0, 1);
        fw::Dynamic onForeign = fw::fn([b](std::span<const fw::Dynamic>) -> fw::Dynamic { return {}; });
        foreign->push_back(onForeign);
        b->registerListener(foreign, onForeign);
        std::weak_ptr<Actor> gone = b;
        b->die();
        engine->removeActor(b);
        engine->recycleActor(a);
        return gone;
    };
    // A removed actor stays in its type's pool, never taken again, until the
    // scene ends; what holds it then is only that entry.
    auto run = [&](int n) {
        std::vector<std::weak_ptr<Actor>> removed;
        for (int i = 0; i < n; ++i) removed.push_back(cycle(i));
        ASSERT_TRUE(removed.back().lock()->destroyed);
        std::erase_if(*engine->recycledActorsOfType[type->ID], [](const auto& x) { return x->destroyed; });
        for (const auto& w : removed) ASSERT_TRUE(w.expired());
    };
    // What the engine keeps for the scene, and what the one reused actor
    // keeps: its listener lists and their references, and who holds it.
    auto held = [&] {
        const auto& pool = *engine->recycledActorsOfType[type->ID];
        const std::shared_ptr<Actor> reused = pool.empty() ? nullptr : pool.front();
        std::vector<size_t> counts{engine->allActors.size(),
                                   engine->hudActors.size(),
                                   engine->getActorsOfType(type)->size(),
                                   pool.size(),
                                   engine->groups[GameModel::ACTOR_ID]->list.size(),
                                   size_t(layer->numChildren()),
                                   size_t(layer1->numChildren()),
                                   engine->tasks.size(),
                                   foreign->size()};
        if (reused)
            for (size_t n : {reused->whenKilledListeners->size(), reused->whenUpdatedListeners->size(),
                             reused->allListeners->size(), reused->allListenerReferences->size(),
                             reused->registry->size(), size_t(reused.use_count())})
                counts.push_back(n);
        return counts;
    };
    run(2000);
    const auto before = held();
    run(8000);
    EXPECT_EQ(held(), before);
    EXPECT_TRUE(foreign->empty());
    EXPECT_EQ(poolSize(), 1u); // the one reused actor
    EXPECT_EQ(engine->allActors.size(), 0u);
    EXPECT_EQ(engine->hudActors.size(), 0u);
}
