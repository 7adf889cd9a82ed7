// Native-event subscriptions matching the queued events of their kind.

#include <gtest/gtest.h>

#include "engine/event/EventMaster.h"
#include "engine/event/NativeListener.h"

using namespace brisane;

TEST(NativeListener, CallsItsFunctionForEachMatchingEvent)
{
    // The ad event goes to a queue of its own. Of the keyboard events, "typed" has another type
    // and must be left out.
    EventMaster events;
    events.addKeyboardEvent(std::make_shared<BrisaneEvent>(BrisaneEvent::KEYBOARD_DONE, "first"));
    events.addKeyboardEvent(std::make_shared<BrisaneEvent>(BrisaneEvent::KEYBOARD_EVENT, "typed"));
    events.addKeyboardEvent(std::make_shared<BrisaneEvent>(BrisaneEvent::KEYBOARD_DONE, "second"));
    events.addAdEvent(std::make_shared<BrisaneEvent>(BrisaneEvent::AD_LOADED, "ignored"));

    std::vector<std::string> seen;
    // The function receives the text of the event as its argument. Two passes over the same queue
    // give "first", "second" twice.
    NativeListener keyboard(EventMaster::TYPE_KEYBOARD, BrisaneEvent::KEYBOARD_DONE,
                            [&seen](std::string text) { seen.push_back(text); });
    keyboard.checkEvents(events);
    keyboard.checkEvents(events); // the queue is left as it is
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "first", "second"}));

    int ads = 0;
    // The count grows by the number of arguments plus 1, so a total of exactly 1 proves both a
    // single call and an empty argument list.
    NativeListener ad(EventMaster::TYPE_ADS, BrisaneEvent::AD_LOADED, fw::fn([&ads](std::span<const fw::Dynamic> a) {
                          ads += int(a.size()) + 1; // called without arguments
                          return fw::Dynamic();
                      }));
    ad.checkEvents(events);
    EXPECT_EQ(ads, 1);

    // The event type still matches the queued AD_LOADED, so only the unknown kind 2 keeps the
    // function from running.
    NativeListener other(2, BrisaneEvent::AD_LOADED, [&ads] { ++ads; });
    other.checkEvents(events);
    EXPECT_EQ(ads, 1); // no queue of that kind
}

TEST(NativeListener, EventsCarryTextEvenWhenGivenNull)
{
    // The null stands where the text goes; the created event must hold an empty string instead.
    const fw::Dynamic args[] = {BrisaneEvent::KEYBOARD_SHOW, fw::Dynamic()};
    auto e = fw::Registry::get().create("com.brisane.event.BrisaneEvent", args);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::static_pointer_cast<BrisaneEvent>(e)->data1, "");
    EXPECT_EQ(fw::Registry::get().getStatic("com.brisane.event.BrisaneEvent", "GAME_CENTER_SCORE_FAIL").asInt(), 305);
}
