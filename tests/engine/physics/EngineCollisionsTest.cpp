// The scene-wide collision dispatch: type and group listeners in both orders,
// once per pair of actors per step, terrain skipping the first order, and
// lists that empty themselves.

#include "PhysicsFixture.h"

using namespace brisane;
using brisane::test::PhysicsTest;

namespace {

constexpr int kTypeA = 10, kTypeB = 11;
constexpr int kOffset = Actor::GROUP_OFFSET;

// Calls of one scene-wide listener: the actor on the record's this side.
struct Calls {
    std::vector<Actor*> thisSides;
    fw::Dynamic listener()
    {
        return fw::fn([this](std::span<const fw::Dynamic> args) -> fw::Dynamic {
            thisSides.push_back(args[0].as<Collision>()->thisActor.get());
            return {};
        });
    }
};

} // namespace

class CollisionDispatchTest : public PhysicsTest {
protected:
    std::shared_ptr<Actor> a, b;

    void SetUp() override
    {
        PhysicsTest::SetUp();
        world->setGravity(b2Vec2(0, 0));
        a = box(5, 5, 20, 20, GameModel::PLAYER_ID, false, kTypeA);
        b = box(6.5, 5, 20, 20, GameModel::ACTOR_ID, false, kTypeB);
    }
    // Adds a listener under (first, second) as the scripting interface does.
    void listen(int first, int second, Calls& calls)
    {
        auto& outer = *engine->collisionListeners;
        if (!outer.exists(first)) outer.set(first, fw::newIntMap());
        if (!outer.exists(second)) outer.set(second, fw::newIntMap());
        auto inner = outer.get(first).asIntMap();
        if (!inner->exists(second)) inner->set(second, fw::newArray());
        inner->get(second).asArray()->push_back(calls.listener());
    }
    // One engine step's collision part: the world, then each actor in order.
    void engineStep(std::initializer_list<Actor*> order)
    {
        step();
        engine->collisionPairs.clear();
        for (Actor* x : order) x->handleCollisions();
    }
};

TEST_F(CollisionDispatchTest, OncePerPairPerStepInBothOrders)
{
    Calls ab, ba, groupsAB, groupsBA;
    listen(kTypeA, kTypeB, ab);
    listen(kTypeB, kTypeA, ba);
    listen(GameModel::PLAYER_ID + kOffset, GameModel::ACTOR_ID + kOffset, groupsAB);
    listen(GameModel::ACTOR_ID + kOffset, GameModel::PLAYER_ID + kOffset, groupsBA);

    engineStep({a.get(), b.get()});
    // (A, B) gets a's record; (B, A) the record seen from b's side.
    EXPECT_EQ(ab.thisSides, (std::vector<Actor*>{a.get()}));
    EXPECT_EQ(ba.thisSides, (std::vector<Actor*>{b.get()}));
    EXPECT_EQ(groupsAB.thisSides, (std::vector<Actor*>{a.get()}));
    EXPECT_EQ(groupsBA.thisSides, (std::vector<Actor*>{b.get()}));

    // Next step, b first: b's record reaches (B, A), the switched one (A, B).
    engineStep({b.get(), a.get()});
    EXPECT_EQ(ab.thisSides, (std::vector<Actor*>{a.get(), a.get()}));
    EXPECT_EQ(ba.thisSides, (std::vector<Actor*>{b.get(), b.get()}));
    EXPECT_EQ(groupsAB.thisSides.size(), 2u);
    EXPECT_EQ(groupsBA.thisSides.size(), 2u);
}

TEST_F(CollisionDispatchTest, SameTypeIsCalledOnce)
{
    b->typeID = kTypeA;
    Calls same;
    listen(kTypeA, kTypeA, same);
    engineStep({a.get(), b.get()});
    EXPECT_EQ(same.thisSides, (std::vector<Actor*>{a.get()}));
}

TEST_F(CollisionDispatchTest, TerrainSkipsTheFirstOrderOnly)
{
    // a's records say that b collided with terrain (a).
    a->isTerrainRegion = true;
    Calls ab, ba;
    listen(kTypeA, kTypeB, ab);
    listen(kTypeB, kTypeA, ba);
    engineStep({a.get()});
    EXPECT_TRUE(ab.thisSides.empty());
    EXPECT_EQ(ba.thisSides, (std::vector<Actor*>{b.get()}));
}

TEST_F(CollisionDispatchTest, InheritedShapeGroupAndUntypedActors)
{
    // Both types below 0: no type list is consulted, group lists still are.
    a->typeID = b->typeID = -1;
    Calls types, groups;
    listen(-1, -1, types);
    // a's fixture takes its body owner's group (the actor's field).
    a->groupID = 4;
    listen(4 + kOffset, GameModel::ACTOR_ID + kOffset, groups);
    engineStep({a.get(), b.get()});
    EXPECT_TRUE(types.thisSides.empty());
    EXPECT_EQ(groups.thisSides, (std::vector<Actor*>{a.get()}));
}

TEST_F(CollisionDispatchTest, ListenerRemovingItselfEmptiesItsEntry)
{
    auto inner = fw::newIntMap();
    auto list = fw::newArray();
    int calls = 0;
    fw::Dynamic self;
    self = fw::fn([&](std::span<const fw::Dynamic> args) -> fw::Dynamic {
        ++calls;
        auto l = args[1].asArray();
        l->erase(l->begin());
        return {};
    });
    list->push_back(self);
    inner->set(kTypeB, list);
    engine->collisionListeners->set(kTypeA, inner);
    engineStep({a.get(), b.get()});
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(inner->exists(kTypeB));
    engineStep({a.get(), b.get()});
    EXPECT_EQ(calls, 1);
}
