// Listener bookkeeping, the start of an actor's scripts, and layer order for
// actors anchored to the screen.

#include <stdexcept>

#include "ActorFixture.h"

using namespace brisane;
using brisane::test::ActorTest;

namespace {

TEST_F(ActorTest, ForeignListenerRecords)
{
    auto a = makeActor(1);
    int calls = 0;
    fw::Dynamic p = counter(calls), q = counter(calls);
    auto keys = fw::newArray({p, q});
    auto mouse = fw::newArray({q});
    a->registerListener(keys, p);
    a->registerListener(mouse, q);
    a->registerListener(keys, q);
    ASSERT_EQ(a->allListenerReferences->size(), 2u);
    EXPECT_EQ(a->allListeners->get(0).asArray()->size(), 2u);
    EXPECT_EQ(a->allListeners->get(1).asArray()->size(), 1u);

    // A reference that is no longer a list is passed over.
    (*a->allListenerReferences)[1] = fw::Dynamic(5);
    a->removeAllListeners();
    EXPECT_TRUE(keys->empty());
    EXPECT_EQ(mouse->size(), 1u);
    EXPECT_TRUE(a->allListenerReferences->empty());

    // The index given out again gets a fresh record.
    a->registerListener(mouse, q);
    EXPECT_EQ(a->allListeners->get(0).asArray()->size(), 1u);
    a->removeAllListeners();
    EXPECT_TRUE(mouse->empty());

    // resetListeners empties the same list objects, so holders see them empty.
    auto updated = a->whenUpdatedListeners;
    updated->push_back(p);
    a->registerListener(keys, p);
    a->resetListeners();
    EXPECT_EQ(a->whenUpdatedListeners, updated);
    EXPECT_TRUE(updated->empty());
    EXPECT_EQ(a->allListeners->size(), 0u);
    EXPECT_TRUE(a->allListenerReferences->empty());
}

TEST_F(ActorTest, CreatedListenersWalk)
{
    auto a = makeActor(1);
    std::string order;
    fw::Dynamic self;
    self = fw::fn([&order, &self](std::span<const fw::Dynamic> v) -> fw::Dynamic {
        order += 'S';
        EXPECT_EQ(v.size(), 1u); // the list is the only argument
        auto& l = *v[0].asArray();
        l.erase(l.begin() + fw::indexOf(l, self));
        return {};
    });
    a->whenCreatedListeners->push_back(self);
    a->whenCreatedListeners->push_back(fw::fn([&order](std::span<const fw::Dynamic>) -> fw::Dynamic {
        order += 'N';
        return {};
    }));
    a->initScripts();
    EXPECT_EQ(order, "SN");
    EXPECT_EQ(a->whenCreatedListeners->size(), 1u);

    // Anything but a text stops the walk and reaches the caller.
    a->whenCreatedListeners->insert(a->whenCreatedListeners->begin(),
                                    fw::fn([](std::span<const fw::Dynamic>) -> fw::Dynamic {
                                        throw std::runtime_error("fatal");
                                    }));
    EXPECT_THROW(a->initScripts(), std::runtime_error);
    EXPECT_EQ(order, "SN");
}

TEST_F(ActorTest, AnchoredActorsKeepTheirLayer)
{
    auto a = makeActor(1);
    auto b = makeActor(1);
    a->isHUD = true;
    engine->hudLayer->addChild(a);
    engine->hudLayer->addChild(b);
    a->layerID = 0;
    a->moveToLayer(0, "1");
    a->sendToBack();
    a->sendBackward();
    EXPECT_EQ(a->layerID, 0);
    EXPECT_EQ(a->parent(), engine->hudLayer.get());
    // Order within the container still changes.
    a->moveToTop();
    EXPECT_EQ(a->getZIndex(), 1);
    a->moveDown();
    EXPECT_EQ(a->getZIndex(), 0);
    a->moveDown();
    EXPECT_EQ(a->getZIndex(), 0);
}

TEST_F(ActorTest, ForwardingWithoutBehaviours)
{
    auto a = makeActor(1);
    EXPECT_TRUE(a->shout("hello", fw::newArray()).isNull());
    EXPECT_TRUE(a->say("Walk", "hello", fw::newArray()).isNull());
    a->setValue("Walk", "Speed", 3);
    EXPECT_TRUE(traces.contains("Warning: Behavior does not exist - Walk"));
}

} // namespace
