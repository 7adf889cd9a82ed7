/*
 * Checks a map that keeps several entries under one integer key, where lookup and removal take the
 * oldest, and that its walk tolerates removals from inside the callback.
 */
#include <gtest/gtest.h>

#include "framework/rt/IntMultiMap.h"

TEST(IntMultiMap, DoubleEntriesFirstAddedWins)
{
    fw::IntMultiMap<std::string> m;
    m.set(5, "a");
    m.set(5, "b");
    m.set(7, "c");
    EXPECT_EQ(m.size(), 3u);
    EXPECT_EQ(m.get(5), "a");
    EXPECT_TRUE(m.remove(5));
    EXPECT_EQ(m.get(5), "b");
    EXPECT_TRUE(m.remove(5));
    EXPECT_FALSE(m.exists(5));
    EXPECT_FALSE(m.remove(5));
    EXPECT_EQ(m.values(), std::vector<std::string>{"c"});
}

TEST(IntMultiMap, WalkSurvivesRemovalOfTheVisitedEntry)
{
    fw::IntMultiMap<int> m;
    for (int i = 0; i < 100; ++i) m.set(i, i * 10);
    std::vector<int> seen;
    m.forEach([&](int key, int& v) {
        seen.push_back(v);
        // v refers into the entry being removed, so its value is saved before this.
        m.remove(key);
        if (key == 3) m.remove(4); // a later entry removed: not visited
    });
    // 100 entries less key 4, which went before the walk reached it.
    EXPECT_EQ(seen.size(), 99u);
    EXPECT_TRUE(m.empty());
    m.set(1, 1);
    EXPECT_EQ(m.get(1), 1);
}
