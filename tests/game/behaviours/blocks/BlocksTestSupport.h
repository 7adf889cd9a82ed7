#pragma once
// What the tests of the blocks, the puzzle and the small scripts share: a
// fixture over the game harness with the scenes' complaints, actor counts
// and sound counts.

#include <algorithm>
#include <string>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"

namespace game_test {

class BlocksFixture : public GameFixture {
protected:
    // The trace lines of the run that complain.
    std::vector<std::string> complaints()
    {
        std::vector<std::string> out;
        for (const std::string& line : traces.lines())
            for (const char* word : {"[Assets]", "Could not", "Warning", "Error"})
                if (line.find(word) != std::string::npos) out.push_back(line);
        return out;
    }
    std::vector<std::shared_ptr<brisane::Actor>> liveOfType(int typeID)
    {
        std::vector<std::shared_ptr<brisane::Actor>> out;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) out.push_back(a);
        return out;
    }
    int plays(int soundID) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(), [&](const SoundEvent& e) {
            return (e.what == "play" || e.what == "loop") && e.soundID == soundID;
        }));
    }
    // Puts the player's feet on the actor's top, at its horizontal centre, at rest.
    void standOn(const std::shared_ptr<brisane::Actor>& a)
    {
        auto p = player();
        p->setX(a->getXCenter() - p->getWidth() / 2);
        p->setY(a->getY() - p->getHeight());
        p->setXVelocity(0);
        p->setYVelocity(0);
    }
    // Puts the player over the actor (their centres together), at rest.
    void overlap(const std::shared_ptr<brisane::Actor>& a)
    {
        auto p = player();
        p->setX(a->getXCenter() - p->getWidth() / 2);
        p->setY(a->getYCenter() - p->getHeight() / 2);
        p->setXVelocity(0);
        p->setYVelocity(0);
    }
};

} // namespace game_test
