/*
 * Pins down how a listener list is walked while its listeners edit it, and what becomes of errors
 * they throw. Each listener logs a letter and may then change the live list, which it receives as
 * its last argument; the logged letters are compared with the expected order. Those orders fit a
 * walk by position that moves on one place after a call, but stays put when the called listener is
 * no longer anywhere in the list. A script error moves it on regardless.
 */
#include <gtest/gtest.h>

#include "framework/rt/Listeners.h"

using fw::Dynamic;

namespace {
constexpr fw::Pos kPos{"Engine", 4067};

struct Log {
    std::string calls;
    // Listeners that remove themselves, kept here for the walk: a listener
    // holding itself would never be freed.
    std::vector<std::shared_ptr<Dynamic>> selves;
    // Hands out an empty slot to be filled with a listener that holds a plain pointer to that same
    // slot. The pointer is good only while the log lives, so the log has to outlast the walk.
    std::shared_ptr<Dynamic> self()
    {
        selves.push_back(std::make_shared<Dynamic>());
        return selves.back();
    }
};

// Makes a listener that appends `tag` to the log and then runs `then`.
Dynamic listener(Log& log, char tag, std::function<void(const fw::ArrayPtr&)> then = {})
{
    return fw::fn([&log, tag, then](std::span<const Dynamic> a) -> Dynamic {
        // Logged before the extra action, so a listener that throws still shows up in the log.
        log.calls += tag;
        if (then) then(a.back().asArray());
        return {};
    });
}

void removeValue(const fw::ArrayPtr& list, const Dynamic& v)
{
    // Finds the first occurrence only, and a value that is not in the list is left alone.
    int i = fw::indexOf(*list, v);
    if (i >= 0) list->erase(list->begin() + i);
}
} // namespace

TEST(Listeners, WalkRules)
{
    // Each case builds a list and says which listeners run, in order.
    struct Case {
        const char* name;
        std::function<fw::ArrayPtr(Log&)> build;
        const char* expected;
    };
    const Case cases[] = {
        {"self-removal does not skip the next",
         [](Log& log) {
             auto list = fw::newArray();
             auto p = log.self();
             *p = listener(log, 'P', [p = p.get()](const fw::ArrayPtr& l) { removeValue(l, *p); });
             // The list gets a copy of the slot's value, so the slot has to be filled before this.
             list->push_back(*p);
             list->push_back(listener(log, 'Q'));
             list->push_back(listener(log, 'R'));
             return list;
         },
         "PQR"},
        {"appended during the walk is called",
         [](Log& log) {
             auto list = fw::newArray();
             list->push_back(listener(log, 'P', [&log](const fw::ArrayPtr& l) { l->push_back(listener(log, 'R')); }));
             list->push_back(listener(log, 'Q'));
             return list;
         },
         "PQR"},
        {"removing an earlier one skips the next",
         [](Log& log) {
             auto list = fw::newArray();
             list->push_back(listener(log, 'P'));
             // Erasing P while position 1 runs slides Q to 0 and R to 1. Q is still listed, so the
             // walk goes on to position 2, past the end, and R is missed.
             list->push_back(listener(log, 'Q', [](const fw::ArrayPtr& l) { l->erase(l->begin()); }));
             list->push_back(listener(log, 'R'));
             return list;
         },
         "PQ"},
        {"same closure twice removing one occurrence runs once",
         [](Log& log) {
             auto list = fw::newArray();
             auto p = log.self();
             *p = listener(log, 'P', [p = p.get()](const fw::ArrayPtr& l) { removeValue(l, *p); });
             list->push_back(*p);
             // The first call removes one occurrence and the other slides to position 0. The
             // listener still counts as present, so the walk moves to 1 and ends.
             list->push_back(*p);
             return list;
         },
         "P"},
        {"same closure twice runs twice",
         [](Log& log) {
             auto list = fw::newArray();
             Dynamic p = listener(log, 'P');
             list->push_back(p);
             list->push_back(p);
             return list;
         },
         "PP"},
        {"self-removal then a thrown text still advances",
         [](Log& log) {
             auto list = fw::newArray();
             auto p = log.self();
             *p = listener(log, 'P', [p = p.get()](const fw::ArrayPtr& l) {
                 removeValue(l, *p);
                 // The removal has put Q at 0 and R at 1. The error moves the walk on to 1, so Q
                 // is passed over, where a normal return would have called it.
                 throw fw::ScriptError("boom");
             });
             list->push_back(*p);
             list->push_back(listener(log, 'Q'));
             list->push_back(listener(log, 'R'));
             return list;
         },
         "PR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the list, so it is destroyed after the listeners that refer to it.
        Log log;
        fw::TraceCapture cap;
        auto list = c.build(log);
        fw::invokeListeners(list, {}, kPos);
        EXPECT_EQ(log.calls, c.expected);
    }
}

TEST(Listeners, NullAndTextErrorsAreTracedAndTheWalkGoesOn)
{
    Log log;
    fw::TraceCapture cap;
    auto list = fw::newArray();
    list->push_back(listener(log, 'P', [](const fw::ArrayPtr&) { throw fw::ScriptError("bad thing"); }));
    list->push_back(Dynamic());
    list->push_back(listener(log, 'Q'));
    const Dynamic args[] = {Dynamic(10)};
    fw::invokeListeners(list, args, kPos);
    EXPECT_EQ(log.calls, "PQ");
    // One line for the thrown text and one for the null entry, in list order; Q adds none.
    ASSERT_EQ(cap.lines().size(), 2u);
    EXPECT_EQ(cap.lines()[0], "Engine:4067: bad thing");
    EXPECT_EQ(cap.lines()[1], "Engine:4067: Null Function Pointer");
}

TEST(Listeners, OtherExceptionsPropagate)
{
    Log log;
    auto list = fw::newArray();
    // An int is not a script error, so it leaves the walk at once and Q is not called.
    list->push_back(listener(log, 'P', [](const fw::ArrayPtr&) { throw 42; }));
    list->push_back(listener(log, 'Q'));
    EXPECT_THROW(fw::invokeListeners(list, {}, kPos), int);
    EXPECT_EQ(log.calls, "P");
}

TEST(Listeners, ArgumentsThenTheList)
{
    auto list = fw::newArray();
    std::vector<Dynamic> seen;
    list->push_back(fw::fn([&](std::span<const Dynamic> a) -> Dynamic {
        seen.assign(a.begin(), a.end());
        return {};
    }));
    const Dynamic args[] = {Dynamic(true), Dynamic(false)};
    fw::invokeListeners(list, args, kPos);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].asBool());
    EXPECT_FALSE(seen[1].asBool());
    // The very list being walked, not a copy; listeners that edit it during the walk depend on
    // this.
    EXPECT_EQ(seen[2].identity(), list.get());
}
