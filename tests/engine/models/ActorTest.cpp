// The actor: construction, animations from sheets, positions, screen state,
// listener bookkeeping, death and destruction.

#include "ActorFixture.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/AngleHolder.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Masklist.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Tilesheet.h"

using namespace brisane;
using brisane::test::ActorTest;

namespace {
// Gives access to the animation the actor itself holds, so later changes such as filters show
// through the pointer. An unknown name throws from at(), while an entry of another kind gives
// null.
std::shared_ptr<SheetAnimation> sheetOf(Actor& a, const std::string& name)
{
    return std::dynamic_pointer_cast<SheetAnimation>(a.animationMap.at(name));
}
} // namespace

TEST_F(ActorTest, ConstructionDefaults)
{
    auto a = makeActor(1, 2.5, 4);
    // Without a sprite: only the placeholder animation, no current one.
    ASSERT_EQ(a->animationMap.size(), 1u);
    ASSERT_TRUE(a->animationMap.count("recyclingDefault"));
    EXPECT_EQ(a->originMap.at("recyclingDefault").x, 1);
    EXPECT_EQ(a->originMap.at("recyclingDefault").y, 1);
    EXPECT_TRUE(a->shapeMap.empty());
    EXPECT_EQ(a->currAnimation, nullptr);
    EXPECT_EQ(a->getCurrentFrame(), 0);
    EXPECT_EQ(a->getNumFrames(), 0);
    // Positions: realX and colX keep the argument, the display is scaled.
    EXPECT_EQ(a->realX, 2.5);
    EXPECT_EQ(a->colX, 2.5);
    // The display position is the real one times the scale: 2.5 * 10 = 25 and 4 * 10 = 40.
    EXPECT_EQ(a->x, 25);
    EXPECT_EQ(a->y, 40);
    // A last position this far from the start makes the first update find a difference.
    EXPECT_EQ(a->lastX, -1000);
    EXPECT_EQ(a->lastY, -1000);
    EXPECT_EQ(a->name, "Unknown");
    EXPECT_EQ(a->getName(), "Unknown");
    EXPECT_TRUE(a->solid);
    EXPECT_TRUE(a->collidable);
    EXPECT_TRUE(a->drawActor);
    EXPECT_TRUE(a->isAlive());
    EXPECT_EQ(a->moveMultiplier, 0.33);
    EXPECT_EQ(a->minMove, 3);
    EXPECT_EQ(a->maxMove, 99999);
    ASSERT_NE(a->HITBOX, nullptr);
    // The mask in use is the same object as HITBOX, not a copy, and it points back to the actor.
    EXPECT_EQ(a->_mask, a->HITBOX);
    EXPECT_EQ(a->HITBOX->parent, a.get());
    EXPECT_EQ(a->tweenAngle->angle, 0);
    ASSERT_TRUE(a->registry && a->whenCreatedListeners && a->collisionListeners && a->attachedImages);
    EXPECT_TRUE(a->registry->size() == 0 && a->attachedImages->empty());
    EXPECT_EQ(a->body, nullptr);

    // The first update always sees a change.
    a->internalUpdate(0, false);
    EXPECT_TRUE(a->updateMatrix);
}

TEST_F(ActorTest, PhysicsModeWithoutPhysics)
{
    Engine::NO_PHYSICS = true;
    const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}};
    // Mode 0 falls back to 1 when there is no physics; 1 and 2 stay as asked. No body is created
    // in any of them.
    for (auto [asked, got] : cases) {
        auto a = makeActor(asked);
        EXPECT_EQ(a->physicsMode, got) << "asked " << asked;
        EXPECT_EQ(a->body, nullptr);
    }
}

TEST_F(ActorTest, MaskShapeGivesAMaskOnlyActor)
{
    Actor::Args args;
    args.engine = engine.get();
    args.ID = 9;
    args.width = 48;
    args.height = 16;
    args.physicsMode = 1;
    auto grid = std::make_shared<Hitbox>(48, 16);
    // The hitbox is passed as a plain Mask, and being given a mask is what makes the constructor
    // build a mask-only actor.
    args.shape = std::static_pointer_cast<Mask>(grid);
    auto a = Actor::create(args);
    EXPECT_TRUE(a->isTerrain);
    // The mask is taken over as it is, unlike the hitboxes given to addAnim, which are cloned.
    EXPECT_EQ(a->_mask, grid);
    EXPECT_EQ(grid->parent, a.get());
    // There is no animation to measure, so the size comes from the arguments.
    EXPECT_EQ(a->cacheWidth, 48);
    EXPECT_EQ(a->cacheHeight, 16);
    EXPECT_EQ(a->numChildren(), 1); // the 1 x 1 placeholder bitmap
}

TEST_F(ActorTest, AnimationFramesFromASheet)
{
    auto a = makeActor(1);
    auto image = std::make_shared<fw::BitmapData>(100, 40);
    // Six frames on a sheet 3 across and 2 down, with the origin at (4, 5). The frame size follows
    // from the image: 100 / 3 = 33 rounded down, and 40 / 2 = 20.
    a->addAnim(1, "walk", image, 6, 0, 0, 3, 2, 4, 5, {100, 100, 100, 100, 100, 100}, true, nullptr);
    auto walk = sheetOf(*a, "walk");
    ASSERT_NE(walk, nullptr);
    // 100 pixels across 3 frames: 33-pixel frames, the last column never shown.
    EXPECT_EQ(walk->frameWidth, 33);
    EXPECT_EQ(walk->frameHeight, 20);
    EXPECT_EQ(walk->framesAcross, 3);
    EXPECT_EQ(walk->getNumFrames(), 6);
    ASSERT_EQ(walk->tilesheet->tileCount(), 6);
    // Frames are read row by row.
    EXPECT_EQ(walk->tilesheet->getTileRect(2), (fw::Rect{66, 0, 33, 20}));
    EXPECT_EQ(walk->tilesheet->getTileRect(4), (fw::Rect{33, 20, 33, 20}));
    EXPECT_EQ(a->originMap.at("walk").x, 4);
    EXPECT_EQ(a->originMap.at("walk").y, 5);

    // Frame count 0: no tiles.
    a->addAnim(2, "none", image, 0, 0, 0, 3, 2, 0, 0, {}, true, nullptr);
    EXPECT_EQ(sheetOf(*a, "none")->tilesheet->tileCount(), 0);

    // A sheet declared with no frames across or down counts as one column or row.
    a->addAnim(3, "flat", image, 2, 0, 0, 0, 0, 0, 0, {10, 10}, true, nullptr);
    auto flat = sheetOf(*a, "flat");
    EXPECT_EQ(flat->frameWidth, 100);
    EXPECT_EQ(flat->frameHeight, 40);
    EXPECT_EQ(flat->framesAcross, 1);
    EXPECT_EQ(flat->getCurrentImage()->width(), 100);

    // No image, or an empty one: the 16 x 16 placeholder that lasts 1000000 ms.
    for (auto img : {std::shared_ptr<fw::BitmapData>(), std::make_shared<fw::BitmapData>(0, 0)}) {
        // Five looping frames are asked for, but the placeholder has its own single duration and
        // does not loop.
        a->addAnim(4, "blank", img, 5, 0, 0, 2, 2, 0, 0, {10}, true, nullptr);
        auto blank = sheetOf(*a, "blank");
        EXPECT_EQ(blank->frameWidth, 16);
        EXPECT_EQ(blank->durations, std::vector<int>{1000000});
        EXPECT_FALSE(blank->looping);
    }
    // The animation made by the constructor uses a placeholder of the same size.
    EXPECT_EQ(sheetOf(*a, "recyclingDefault")->frameWidth, 16);
}

TEST_F(ActorTest, AnimationShapesByMode)
{
    auto box = std::make_shared<Hitbox>(10, 12, 1, 2, true, GameModel::ACTOR_ID);
    Actor::ShapeList shapes;
    // The same shape list is given to two actors below, so adding an animation must not change it.
    shapes.masks.push_back(box);

    auto simple = makeActor(1);
    simple->addAnim(1, "a", nullptr, 1, 0, 0, 1, 1, 0, 0, {}, true, &shapes);
    auto list = simple->shapeMap.at("a").masks;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->get_count(), 1);
    // Hitboxes are cloned for the actor, the resource's own stays free.
    EXPECT_NE(list->getMask(0), box);
    EXPECT_EQ(list->getMask(0)->parent, simple.get());
    // Had the resource's hitbox itself been given a parent, the next actor using it would have
    // taken it away from the first.
    EXPECT_EQ(box->parent, nullptr);

    auto none = makeActor(2);
    none->addAnim(1, "a", nullptr, 1, 0, 0, 1, 1, 0, 0, {}, true, &shapes);
    // In mode 2 the list exists but is empty, so looking the animation up by name still finds an
    // entry.
    ASSERT_NE(none->shapeMap.at("a").masks, nullptr);
    EXPECT_EQ(none->shapeMap.at("a").masks->get_count(), 0);
}

TEST_F(ActorTest, GetXAndGetYRounding)
{
    struct Case {
        double real, size, offset, rounded, exact;
    };
    const Case cases[] = {
        {100, 31, 0, 85, 85},       // 100 - floor(15.5)
        {100.5, 0, 0, 101, 100.5},  // halves round up
        {-2.5, 0, 0, -2, -2.5},     // floor(v + 0.5)
        {50.2, 10, 3, 42, 42.2},    // minus the origin offset
    };
    auto a = makeActor(1);
    for (const Case& c : cases) {
        // x and y get the same numbers, so one table covers both getters.
        a->realX = a->realY = c.real;
        a->cacheWidth = a->cacheHeight = c.size;
        a->currOffset = {c.offset, c.offset};
        // The rounded value is floor(v + 0.5) of the exact one: 50.2 - 5 - 3 = 42.2 gives 42, and
        // -2.5 gives floor(-2) = -2.
        EXPECT_EQ(a->getX(), c.rounded) << c.real;
        EXPECT_EQ(a->getY(), c.rounded) << c.real;
        EXPECT_DOUBLE_EQ(a->getX(false), c.exact) << c.real;
        // The centre leaves the size out and takes off just the origin offset.
        EXPECT_DOUBLE_EQ(a->getXCenter(), c.real - c.offset);
    }
    // By name, getX without arguments rounds.
    a->realX = 100.5;
    a->cacheWidth = 0;
    a->currOffset = {0, 0};
    // A call by name passes no argument, so the default has to be filled in on that path as well.
    EXPECT_EQ(fw::callMethod(a, "getX", {}).toFloat(), 101);
}

TEST_F(ActorTest, ScreenStateReportsEnteringAndLeaving)
{
    Engine::screenWidth = 100;
    Engine::screenHeight = 100;
    Engine::sceneWidth = 1000;
    Engine::sceneHeight = 1000;
    Engine::SCALE = 1;
    auto a = makeActor(2);
    std::vector<std::string> seen;
    // The digits stand for entering the screen, leaving the screen, entering the scene and leaving
    // the scene, in that order.
    a->positionListeners->push_back(fw::fn([&seen](std::span<const fw::Dynamic> v) -> fw::Dynamic {
        std::string s;
        for (size_t i = 0; i < 4; ++i) s += v[i].asBool() ? '1' : '0';
        seen.push_back(s);
        return {};
    }));
    auto at = [&](double px, double py) {
        a->resetReal(px, py);
        a->checkScreenState();
    };
    // A new actor counts as outside both, so starting outside reports no change.
    at(-50, 10);   // outside the scene and the screen
    at(10, 10);    // onto the screen, into the scene
    at(20, 10);    // staying on screen
    at(500, 10);   // off screen, still in the scene
    at(50, 50);    // back on screen, already in the scene
    at(-20, -20);  // out of both
    // Listeners are called on every check, even if nothing changed, which gives the two "0000"
    // entries. Leaving both at once sets two flags in one call, "0101".
    EXPECT_EQ(seen, (std::vector<std::string>{"0000", "1010", "0000", "0100", "1000", "0101"}));

    // The engine's group and type lists are called with the actor too.
    int typeCalls = 0, groupCalls = 0;
    // Types and groups share one table; the offset keeps a group's key apart from the type IDs.
    engine->typeGroupPositionListeners->set(a->groupID + Actor::GROUP_OFFSET, fw::newArray({counter(groupCalls)}));
    engine->typeGroupPositionListeners->set(a->typeID, fw::newArray({counter(typeCalls)}));
    // The actor has not moved since the last check, so no flag is set, yet both lists are still
    // called once.
    a->checkScreenState();
    EXPECT_EQ(typeCalls, 1);
    EXPECT_EQ(groupCalls, 1);
}

TEST_F(ActorTest, ListenerBookkeeping)
{
    auto a = makeActor(1);
    auto list = fw::newArray();
    int calls = 0;
    fw::Dynamic p = counter(calls), q = counter(calls);
    list->push_back(p);
    // The same listener is in the list twice, to show that removal does not stop at the first
    // copy.
    list->push_back(p);
    list->push_back(q);
    // Registering notes which list holds the listener and does not add it; the list was filled by
    // hand above.
    a->registerListener(list, p);
    a->registerListener(list, q);
    EXPECT_EQ(a->allListenerReferences->size(), 1u); // the list is recorded once
    a->removeAllListeners();
    EXPECT_TRUE(list->empty()); // both copies of p, and q
    EXPECT_TRUE(a->allListenerReferences->empty());

    a->whenCreatedListeners->push_back(p);
    a->whenUpdatedListeners->push_back(p);
    a->collisionListenerCount = 2;
    // Resetting keeps the creation listeners, empties the update list and sets the counter back to
    // 0.
    a->resetListeners();
    EXPECT_EQ(a->whenCreatedListeners->size(), 1u);
    EXPECT_TRUE(a->whenUpdatedListeners->empty());
    EXPECT_EQ(a->collisionListenerCount, 0);
}

TEST_F(ActorTest, DieRunsKillListeners)
{
    auto type = makeType(5);
    auto a = makeActor(1);
    a->typeID = 5;
    std::string order;
    auto note = [&order](char c) {
        return fw::fn([&order, c](std::span<const fw::Dynamic>) -> fw::Dynamic {
            order += c;
            return {};
        });
    };
    // A listener that removes itself does not make the next one be skipped.
    fw::Dynamic self;
    // The listener has to find itself in the list, so it captures the variable by reference; when
    // the lambda is built, the variable does not hold it yet.
    self = fw::fn([&order, &self](std::span<const fw::Dynamic> v) -> fw::Dynamic {
        order += 'S';
        // The last argument is the list being run, so erasing from it changes the list in the
        // middle of the loop.
        auto& l = *v.back().asArray();
        l.erase(l.begin() + fw::indexOf(l, self));
        return {};
    });
    a->whenKilledListeners->push_back(self);
    a->whenKilledListeners->push_back(note('K'));
    // The engine's table is keyed by the type or group object itself, not by its ID.
    engine->whenTypeGroupDiesListeners->set(type.get(), fw::newArray({note('T')}));
    engine->whenTypeGroupDiesListeners->set(engine->groups[GameModel::ACTOR_ID].get(), fw::newArray({note('G')}));
    auto foreign = fw::newArray({note('X')});
    // This list belongs to neither the actor nor the engine's table. Being registered is what lets
    // the actor find and empty it when it dies.
    a->registerListener(foreign, (*foreign)[0]);

    a->die();
    EXPECT_TRUE(a->dying);
    EXPECT_FALSE(a->isAlive());
    // The actor's own listeners run first, then those of its type, then those of its group.
    EXPECT_EQ(order, "SKTG");
    EXPECT_TRUE(foreign->empty()); // listeners put on others' lists went with it
    // A second die runs what is left.
    a->die();
    // S removed itself on the first run, so the second adds K, T and G. A dying actor is not kept
    // from running its listeners again.
    EXPECT_EQ(order, "SKTGKTG");
}

TEST_F(ActorTest, DestroyReleasesOnce)
{
    auto a = makeActor(1);
    auto other = makeActor(1);
    a->addAnim(1, "walk", std::make_shared<fw::BitmapData>(32, 16), 2, 0, 0, 2, 1, 0, 0, {10, 10}, true, nullptr);
    a->setActorValue("hp", 3);
    // The static names the other actor, not the one being destroyed, to show that it is cleared
    // regardless.
    Actor::lastCollided = other;
    a->destroy();
    EXPECT_TRUE(a->destroyed);
    EXPECT_EQ(Actor::lastCollided, nullptr); // whichever actor it named
    EXPECT_TRUE(a->animationMap.empty());
    EXPECT_EQ(a->registry, nullptr);
    EXPECT_EQ(a->whenKilledListeners, nullptr);
    EXPECT_EQ(a->collisions, nullptr);
    EXPECT_EQ(a->simpleCollisions, nullptr);
    // The registry is gone by now, so reading a value has to cope with that and give null.
    EXPECT_TRUE(a->getActorValue("hp").isNull());
    EXPECT_NE(a->behaviors, nullptr); // the manager is kept, emptied
    EXPECT_NE(a->HITBOX, nullptr);    // and so is the mask

    // A second destroy does nothing.
    Actor::lastCollided = other;
    // The static is set again first; if it survives, the second call returned before doing any
    // work.
    a->destroy();
    EXPECT_EQ(Actor::lastCollided, other);
    // The static outlives the test, so it is cleared to keep the actor from being carried into the
    // next one.
    Actor::lastCollided = nullptr;
}

TEST_F(ActorTest, ValuesAndBehaviourForwarding)
{
    auto a = makeActor(1);
    // Storing null leaves the key without a value, so it is reported as not there.
    a->setActorValue("none", nullptr);
    a->setActorValue("hp", 3);
    EXPECT_FALSE(a->hasActorValue("none").asBool());
    EXPECT_TRUE(a->hasActorValue("hp").asBool());
    EXPECT_EQ(a->getActorValue("hp").asInt(), 3);
    EXPECT_FALSE(a->hasBehavior("Walk"));
    EXPECT_FALSE(a->isBehaviorEnabled("Walk"));
    // Asking a missing behavior for a value gives null and a traced warning, not an exception.
    EXPECT_TRUE(a->getValue("Walk", "Speed").isNull());
    EXPECT_TRUE(traces.contains("Warning: Behavior does not exist - Walk"));
}

TEST_F(ActorTest, InitScriptsByMode)
{
    int created = 0;
    auto two = makeActor(2);
    two->whenCreatedListeners->push_back(counter(created));
    // In mode 2 the call neither turns collision handling on nor runs the creation listeners.
    two->initScripts();
    EXPECT_FALSE(two->handlesCollisions);
    EXPECT_EQ(created, 0);

    auto one = makeActor(1);
    one->whenCreatedListeners->push_back(counter(created));
    // The throwing listener sits between two counters. A total of 2 shows that the one behind it
    // still ran.
    one->whenCreatedListeners->push_back(fw::fn([](std::span<const fw::Dynamic>) -> fw::Dynamic {
        throw fw::ScriptError("oops");
    }));
    one->whenCreatedListeners->push_back(counter(created));
    one->initScripts();
    EXPECT_TRUE(one->handlesCollisions);
    EXPECT_EQ(created, 2);
    EXPECT_TRUE(traces.contains("oops"));
}

TEST_F(ActorTest, SimpleMotionAndAccessors)
{
    auto a = makeActor(1);
    // A direction of (0, 0) has no length to divide by, so the impulse is ignored.
    a->applyImpulse(0, 0, 5);
    EXPECT_EQ(a->xSpeed, 0);
    // The direction is brought to length 1 before the force is applied: (3, 4) has length 5, so 3
    // / 5 * 10 = 6 and 4 / 5 * 10 = 8.
    a->applyImpulse(3, 4, 10);
    EXPECT_NEAR(a->xSpeed, 6, 1e-6);
    EXPECT_NEAR(a->ySpeed, 8, 1e-6);
    // Torque is subtracted from the spin, so 5 turns 0 into -5.
    a->applyTorque(5);
    EXPECT_EQ(a->rSpeed, -5);
    // The change is given in radians and the spin is kept in degrees; 1 radian adds about 57.3.
    a->changeAngularVelocity(1);
    EXPECT_DOUBLE_EQ(a->rSpeed, -5 + 57.29577951308402);
    // From here on torque has no effect, so the spin keeps the value it had.
    a->fixedRotation = true;
    a->applyTorque(5);
    EXPECT_DOUBLE_EQ(a->rSpeed, -5 + 57.29577951308402);
    EXPECT_EQ(a->getFriction(), 0);
    EXPECT_EQ(a->getMass(), 0);
    a->typeID = -1;
    EXPECT_EQ(a->getType(), nullptr);
    a->setAngle(90, false);
    EXPECT_EQ(a->realAngle, 90);
    EXPECT_EQ(a->getLastCreatedFixture(), nullptr);
}

TEST_F(ActorTest, ZOrderWithinTheLayer)
{
    std::shared_ptr<Actor> a[3];
    for (auto& x : a) {
        x = makeActor(1);
        layer->addChild(x);
    }
    // Three children have the indices 0 to 2, so 1000 is cut down to 2 and -5 is raised to 0.
    a[0]->setZIndex(1000);
    EXPECT_EQ(a[0]->getZIndex(), 2);
    a[0]->setZIndex(-5);
    EXPECT_EQ(a[0]->getZIndex(), 0);
    a[0]->moveUp();
    EXPECT_EQ(a[0]->getZIndex(), 1);
    a[0]->moveToTop();
    EXPECT_EQ(a[0]->getZIndex(), 2);
    a[0]->moveToBottom();
    // Already at the bottom, the actor stays at 0 instead of dropping to -1.
    a[0]->moveDown();
    EXPECT_EQ(a[0]->getZIndex(), 0);
}

TEST_F(ActorTest, TextForm)
{
    auto a = makeActor(1);
    a->ID = 12;
    a->name = "N";
    EXPECT_EQ(a->toString(), "[Actor 12,N]");
    // An empty name switches to another form, so the text never shows a blank where the name
    // should be.
    a->name.clear();
    EXPECT_EQ(a->toString(), "Unknown Actor 12");
}

TEST_F(ActorTest, CreatedByNameWithDefaults)
{
    // The engine, the ID, the group and the position are given; the remaining arguments take their
    // defaults.
    const fw::Dynamic args[] = {fw::Dynamic(engine), 7, 3, 1.0, 2.0};
    auto a = std::dynamic_pointer_cast<Actor>(fw::Registry::get().create("com.brisane.models.Actor", args));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ID, 7);
    EXPECT_EQ(a->groupID, 3);
    EXPECT_EQ(a->realX, 1.0);
    EXPECT_TRUE(a->autoScale);
    EXPECT_EQ(fw::getField(a, "realY").toFloat(), 2.0);
    fw::setField(a, "realScaleX", 2.0);
    EXPECT_EQ(a->realScaleX, 2.0);
    // Read by name, "shape" gives the mask the actor holds, the same object as HITBOX.
    EXPECT_EQ(fw::getField(a, "shape").as<Mask>(), a->HITBOX);
    a->destroy();
}

TEST_F(ActorTest, FiltersRewriteAPrivateCopyAndClearRestoresIt)
{
    auto a = makeActor(1);
    // One opaque grey pixel of 0x64 = 100 per channel, with the second one replaced below.
    auto image = std::make_shared<fw::BitmapData>(2, 1, true, 0xFF646464);
    image->setPixel32(1, 0, 0x00102030); // fully transparent: never touched
    a->addAnim(1, "idle", image, 1, 0, 0, 1, 1, 0, 0, {100}, true, nullptr);
    auto idle = sheetOf(*a, "idle");
    auto neg = fw::newArray({fw::Dynamic(fw::newArray({"NegativeFilter"}))});
    a->setFilter(neg);
    EXPECT_TRUE(a->animsBackedUp);
    EXPECT_EQ(image->getPixel32(0, 0), 0xFF646464u); // the resource's image stays as it was
    // The negative of 100 is 255 - 100 = 155, which is 0x9B.
    EXPECT_EQ(idle->getBitmap()->getPixel32(0, 0), 0xFF9B9B9Bu);
    EXPECT_EQ(idle->getBitmap()->getPixel32(1, 0), 0x00102030u);
    // This filter works on the result of the one before, 155, and not on the image's 100; filters
    // add up until they are cleared.
    a->setFilter(fw::newArray({fw::Dynamic(fw::newArray({"GrayscaleFilter"}))}));
    EXPECT_EQ(idle->getBitmap()->getPixel32(0, 0), 0xFFE8E8E8u); // 0.5 * 3 * 155 = 232
    a->clearFilters();
    EXPECT_EQ(idle->getBitmap()->getPixel32(0, 0), 0xFF646464u);

    // The tint is held as colour values on the animation. At strength 0.5 red stays 1 * 0.5 + 0.5
    // = 1 and green drops to 0 * 0.5 + 0.5 = 0.5.
    a->setFilter(fw::newArray({fw::Dynamic(fw::newArray({"TintFilter", 1, 0, 0, 0.5}))}));
    EXPECT_TRUE(idle->tint);
    EXPECT_EQ(idle->redValue, 1);
    EXPECT_EQ(idle->greenValue, 0.5);
    a->setBlendMode("ADD");
    EXPECT_EQ(idle->blendName, "ADD");
    a->clearFilters();
    EXPECT_FALSE(idle->tint);
    a->resetBlendMode();
    EXPECT_EQ(idle->blendName, "NORMAL");
}
