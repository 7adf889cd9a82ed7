#pragma once
// The fixture of the creatures that fight and steal, played in their test
// area ("CREATURE TESTS", 3600): eight bays of 400 px, the player (actor 0)
// starting in the first. Contacts come either from the physics (the player
// put where she touches a creature) or as made-up collision records handed
// to a creature's collision listeners, for exact sides.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../GameFixture.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Collision.h"

namespace game_test {

inline constexpr int CREATURE_SCENE = 3600;

// Placed actors of the test area.
inline constexpr int BLUSHER = 20, RED_TRIGGER = 21, SMALL_BLUSHER = 22, DIZZY = 23, LICKER = 24;
inline constexpr int KAPPA = 30, TANUKI = 40, HOPPER = 50, FALLING_COIN = 51, DOROTABO = 60, JINMENJU = 70,
                     HITOTSUME = 80, YOKAI = 90;

// Sides of a made-up contact, seen from the creature ("this") and the other.
struct Sides {
    bool top = false, left = false, bottom = false, right = false;
    bool otherTop = false, otherLeft = false, otherBottom = false, otherRight = false;
};

class FighterCreatures : public GameFixture {
protected:
    std::shared_ptr<brisane::Actor> hero;

    void play(const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        start(CREATURE_SCENE, attributes);
        hero = player();
        ASSERT_TRUE(hero);
        sounds.clear(); // each play counts its own
    }
    // Puts the player on the floor at x, at rest, and lets the camera come.
    void visit(double x)
    {
        hero->setX(x);
        hero->setY(160);
        hero->setXVelocity(0);
        hero->setYVelocity(0);
        step();
    }
    // Hands `creature` a collision record with `other` on the given sides.
    void touch(const std::shared_ptr<brisane::Actor>& creature, const std::shared_ptr<brisane::Actor>& other,
               const Sides& s)
    {
        auto c = std::make_shared<brisane::Collision>();
        c->thisActor = creature;
        c->otherActor = other;
        c->thisFromTop = s.top;
        c->thisFromLeft = s.left;
        c->thisFromBottom = s.bottom;
        c->thisFromRight = s.right;
        c->otherFromTop = s.otherTop;
        c->otherFromLeft = s.otherLeft;
        c->otherFromBottom = s.otherBottom;
        c->otherFromRight = s.otherRight;
        c->thisCollidedWithActor = c->otherCollidedWithActor = other != nullptr;
        c->points = std::make_shared<brisane::Collision::PointList>();
        brisane::Engine::invokeListeners2(creature->collisionListeners, fw::Dynamic(c));
    }
    // A fresh actor of the type at (x, y), for contacts with groups the area
    // has no placed member of.
    std::shared_ptr<brisane::Actor> make(int typeID, double x, double y)
    {
        return brisane::Script::createRecycledActor(brisane::Script::getActorType(typeID), x, y,
                                                    brisane::Script::FRONT);
    }
    std::vector<std::shared_ptr<brisane::Actor>> ofType(int typeID)
    {
        std::vector<std::shared_ptr<brisane::Actor>> out;
        for (const auto& a : engine().allActors.values())
            if (a && a->typeID == typeID && a->isAlive()) out.push_back(a);
        return out;
    }
    // Sounds of that ID started, on one channel or (-1) any.
    int plays(int soundID, int channel = -1) const
    {
        return int(std::count_if(sounds.begin(), sounds.end(), [&](const SoundEvent& e) {
            return e.what == "play" && e.soundID == soundID && (channel < 0 || e.channel == channel);
        }));
    }
    bool enabled(const char* behavior) { return hero->isBehaviorEnabled(behavior); }
    fw::Dynamic game(const char* name) { return engine().getGameAttribute(name); }
    // Stops an actor, so that the next impulse shows as its velocity.
    static void still(const std::shared_ptr<brisane::Actor>& a)
    {
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
    // The direction (degrees, screen y down) and strength of the impulse an
    // actor made still has had since: its velocity times its mass, before a
    // step damps it (the creatures and the player have mass 1).
    static void expectKick(const std::shared_ptr<brisane::Actor>& a, double direction, double strength,
                           const std::string& what = "", double mass = 1)
    {
        const double vx = a->getXVelocity(), vy = a->getYVelocity();
        EXPECT_NEAR(std::hypot(vx, vy) * mass, strength, 1e-3) << what;
        if (strength > 0) {
            EXPECT_NEAR(std::fmod(std::atan2(vy, vx) * 57.29577951308232 + 360, 360), direction, 1e-3) << what;
        }
    }
    static bool is(const fw::Dynamic& v) { return v.isBool() && v.asBool(); }
};

} // namespace game_test
