#include <gtest/gtest.h>

#include "framework/display/EventDispatcher.h"
#include "framework/display/Sprite.h"

using fw::Dynamic;
using fw::Event;
using fw::EventDispatcher;

namespace {
// A listener that appends `tag` to `log`, then runs `then`.
Dynamic tagger(std::string& log, char tag, std::function<void()> then = {})
{
    return fw::fn([&log, tag, then](std::span<const Dynamic>) -> Dynamic {
        log += tag;
        if (then) then();
        return {};
    });
}
} // namespace

TEST(EventDispatcher, PriorityThenInsertionOrder)
{
    auto d = std::make_shared<EventDispatcher>();
    std::string log;
    d->addEventListener("x", tagger(log, 'a'));
    d->addEventListener("x", tagger(log, 'b'), false, 5);
    d->addEventListener("x", tagger(log, 'c'));
    d->addEventListener("x", tagger(log, 'd'), false, -1);
    d->addEventListener("x", tagger(log, 'e'), false, 5);
    d->addEventListener("y", tagger(log, 'y'));
    d->dispatchEvent(*std::make_shared<Event>("x"));
    EXPECT_EQ(log, "beacd");
}

TEST(EventDispatcher, RemovalDuringDispatch)
{
    auto d = std::make_shared<EventDispatcher>();
    std::string log;
    auto self = std::make_shared<Dynamic>();
    auto later = std::make_shared<Dynamic>();
    // a removes itself, b removes c (not yet called), b adds e (waits for the next dispatch).
    *self = tagger(log, 'a', [&] { d->removeEventListener("x", *self); });
    *later = tagger(log, 'c');
    d->addEventListener("x", *self);
    d->addEventListener("x", tagger(log, 'b', [&] {
        d->removeEventListener("x", *later);
        d->addEventListener("x", tagger(log, 'e'));
    }));
    d->addEventListener("x", *later);
    d->addEventListener("x", tagger(log, 'd'));
    d->dispatchEvent(*std::make_shared<Event>("x"));
    EXPECT_EQ(log, "abd");
    log.clear();
    d->dispatchEvent(*std::make_shared<Event>("x"));
    EXPECT_EQ(log, "bde"); // b adds another e: a new function value each time
}

TEST(EventDispatcher, IdentityBySameValue)
{
    auto d = std::make_shared<EventDispatcher>();
    int calls = 0;
    int key = 0, object = 0;
    // Two closures over the same method and object are the same listener.
    auto make = [&] { return Dynamic(fw::makeFunction([&](std::span<const Dynamic>) { ++calls; return Dynamic(); }, &key, &object)); };
    d->addEventListener("x", make());
    d->addEventListener("x", make()); // already there: ignored
    d->dispatchEvent(*std::make_shared<Event>("x"));
    EXPECT_EQ(calls, 1);
    d->removeEventListener("x", make());
    EXPECT_FALSE(d->hasEventListener("x"));

    Dynamic h = d->on("y", [&](Event&) { ++calls; });
    EXPECT_TRUE(d->hasEventListener("y"));
    d->removeEventListener("y", h);
    EXPECT_FALSE(d->hasEventListener("y"));
}

TEST(EventDispatcher, ListenerReceivesTheEventItself)
{
    auto d = std::make_shared<EventDispatcher>();
    auto e = std::make_shared<Event>("x");
    Dynamic got;
    d->addEventListener("x", fw::fn([&](std::span<const Dynamic> a) { got = a[0]; return Dynamic(); }));
    d->dispatchEvent(*e);
    EXPECT_EQ(got.asObject().get(), e.get());
    EXPECT_EQ(e->target, d.get());
    EXPECT_EQ(e->currentTarget, d.get());
    EXPECT_EQ(got.field("type").asString(), "x");

    Event onStack("x"); // not shared: still reaches the listener
    got = Dynamic();
    d->dispatchEvent(onStack);
    EXPECT_EQ(got.asObject().get(), &onStack);
}

TEST(EventDispatcher, ExceptionsPropagateAndOwnerMayGoDuringDispatch)
{
    auto d = std::make_shared<EventDispatcher>();
    d->on("x", [](Event&) { throw fw::ScriptError("boom"); });
    EXPECT_THROW(d->dispatchEvent(*std::make_shared<Event>("x")), fw::ScriptError);

    // The last owner is dropped by the first listener; the rest still run safely.
    auto owner = std::make_shared<fw::Sprite>();
    int calls = 0;
    owner->on("y", [&](Event&) { owner.reset(); ++calls; });
    owner->on("y", [&](Event&) { ++calls; });
    auto raw = owner.get();
    raw->dispatchEvent(*std::make_shared<Event>("y"));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(owner, nullptr);
}

TEST(EventDispatcher, EmptyAndClearedTables)
{
    auto d = std::make_shared<EventDispatcher>();
    // Never listened to: every call is harmless.
    EXPECT_FALSE(d->hasEventListener("x"));
    d->removeEventListener("x", Dynamic());
    d->removeAllListeners();
    Event plain("x");
    EXPECT_TRUE(d->dispatchEvent(plain));
    EXPECT_EQ(plain.target, d.get());

    // A listener that clears every listener mid-dispatch: the rest are not called,
    // and new listeners work afterwards.
    std::string log;
    d->addEventListener("x", tagger(log, 'a', [&] { d->removeAllListeners(); }));
    d->addEventListener("x", tagger(log, 'b'));
    d->dispatchEvent(*std::make_shared<Event>("x"));
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(d->hasEventListener("x"));
    d->addEventListener("x", tagger(log, 'c'));
    d->dispatchEvent(*std::make_shared<Event>("x"));
    EXPECT_EQ(log, "ac");
}
