#pragma once
// What the tests of the movers, riders, guides and talkers share: the test
// levels, and counts of sounds played and of live actors of a type.

#include <algorithm>
#include <string>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/models/Actor.h"

namespace game_test {

constexpr int MOVER_LEVEL = 3700, GUIDE_LEVEL = 3701, CHASER_LEVEL = 3702, RIDER_LEVEL = 3703, TALKER_LEVEL = 3704;

class MoverFixture : public GameFixture {
protected:
    int plays(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(),
                                 [&](const SoundEvent& e) { return e.what == "play" && e.soundID == soundID; }));
    }
    int liveOfType(int typeID)
    {
        int n = 0;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive() && !a->recycled) ++n;
        return n;
    }
    // Puts the actor at (x, y) at rest.
    static void place(const std::shared_ptr<brisane::Actor>& a, double x, double y)
    {
        a->setX(x);
        a->setY(y);
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
};

} // namespace game_test
