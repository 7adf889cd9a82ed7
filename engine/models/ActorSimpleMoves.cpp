// Actor: the moves of the simple collision mode. An actor without a body
// moves by explicit displacement: freely when nothing is in the way,
// otherwise a pixel at a time along x and then along y, recording a
// collision with everything it touches, entering the regions it passes and
// stopping flush against the first solid obstacle. The records made on the
// way are delivered once per step by handleCollisionsSimple.

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/GameModel.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// Tells a region that an actor entered it (the region's addActor, by name).
void enterRegion(const std::shared_ptr<Actor>& region, const std::shared_ptr<Actor>& actor)
{
    if (!region || !region->isRegion || !region->classInfo().findMethod("addActor")) return;
    const fw::Dynamic args[] = {fw::Dynamic(actor)};
    fw::callMethod(region, "addActor", args);
}
} // namespace

void Actor::moveActorBy(double dx, double dy, const fw::Dynamic& groups, bool sweep)
{
    if (dx == 0 && dy == 0) return;
    // Most moves start with no records and an empty collided list: nothing to clear.
    if (collisionsCount > 0 && simpleCollisions) clearCollisionInfoList();
    if (!collidedList.empty() || listChecked != 0) clearCollidedList();
    if (groups.isNull()) {
        realX += dx;
        realY += dy;
        resetReal(realX, realY);
        return;
    }

    // One axis: one probe at the whole-pixel target decides between the free
    // move and the walk; the walk goes by whole steps (the last one the
    // remaining fraction), enters regions and stops at the first solid record.
    auto walk = [&](bool alongX, double d) {
        double& pos = alongX ? realX : realY;
        const double target = d > 0 ? std::ceil(pos + d) : std::floor(pos + d);
        if (!collidable ||
            (!sweep && !(alongX ? collideTypes(groups, target, realY) : collideTypes(groups, realX, target)))) {
            pos += d;
            return;
        }
        clearCollidedList();
        double r = d;
        while (r != 0) {
            const double step = r > 0 ? std::min(1.0, r) : -std::min(1.0, -r);
            const double next = step > 0 ? std::ceil(pos + step) : std::floor(pos + step);
            const double tx = alongX ? next : realX, ty = alongX ? realY : next;
            enterRegion(collide(GameModel::REGION_ID, tx, ty), self());
            if (collideTypes(groups, tx, ty)) {
                if (auto record = getAllCollisionInfo(alongX ? step : 0, alongX ? 0 : step)) {
                    (alongX ? xSpeed : ySpeed) = 0;
                    if (record->useBounds) {
                        const fw::Rect& b = record->bounds;
                        if (alongX)
                            pos = step > 0 ? b.x - std::ceil(adjustByWidth(true))
                                           : std::floor(adjustByWidth(false)) + b.x + b.width;
                        else
                            pos = step > 0 ? b.y - std::ceil(adjustByHeight(true))
                                           : std::floor(adjustByHeight(false)) + b.y + b.height;
                    }
                    return;
                }
            }
            pos += step;
            r -= step;
        }
    };
    if (dx != 0) walk(true, dx);
    if (dy != 0) {
        clearCollidedList();
        walk(false, dy);
    }
    resetReal(realX, realY);
}

void Actor::moveActorTo(double px, double py, const fw::Dynamic& groups, bool sweep)
{
    moveActorBy(px - realX, py - realY, groups, sweep);
}

void Actor::moveActorTowards(double px, double py, double distance, const fw::Dynamic& groups, bool sweep)
{
    fw::Point p{px - realX, py - realY};
    const double len = std::hypot(p.x, p.y);
    if (len > 0) {
        p.x = p.x / len * distance;
        p.y = p.y / len * distance;
    }
    if (_point) *_point = p;
    moveActorBy(p.x, p.y, groups, sweep);
}

void Actor::moveCollideX(const std::shared_ptr<Collision>&, double) {}
void Actor::moveCollideY(const std::shared_ptr<Collision>&, double) {}

void Actor::handleCollisionsSimple()
{
    if (collisionsCount <= 0 || !simpleCollisions) return;
    simpleCollisions->forEach([this](int32_t, const std::shared_ptr<Collision>& record) {
        // A record always names both actors; one without is never reported.
        if (!record || record->remove || !record->thisActor || !record->otherActor) return;
        lastCollided = record->otherActor;
        if (collisionListeners) Engine::invokeListeners2(collisionListeners, record);
        if (engine) engine->handleCollision(self(), record);
    });
}

} // namespace brisane
