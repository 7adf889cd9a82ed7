// The scene's physics world: made at scene load, its active area moved with
// the camera and stepped every engine step.

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsWorld.h"

namespace brisane {

void Engine::initPhysics()
{
    // The scene's gravity: the engine's own fields still hold the previous scene's here.
    const b2Vec2 gravity = scene ? b2Vec2(float(scene->gravityX), float(scene->gravityY))
                                 : b2Vec2(float(gravityX), float(gravityY));
    world = std::make_shared<PhysicsWorld>(gravity, false);
    b2AABB box;
    box.lowerBound.Set(0, 0);
    box.upperBound.Set(float(screenWidth / physicsScale), float(screenHeight / physicsScale));
    world->setScreenBounds(box);
    // Outlines 3 pixels wide of every shape and joint, into the debug layer.
    debugDrawer = std::make_shared<PhysicsDebugDraw>(debugLayer, SCALE * physicsScale, 3);
    world->setDebugDraw(debugDrawer.get());
}

void Engine::updateScreenBounds()
{
    if (!world) return;
    b2AABB& box = world->getScreenBounds();
    const double lx = (std::fabs(cameraX / SCALE) - paddingLeft) / physicsScale;
    const double ly = (std::fabs(cameraY / SCALE) - paddingTop) / physicsScale;
    box.lowerBound.Set(float(lx), float(ly));
    box.upperBound.Set(float(lx + (screenWidth + paddingRight + paddingLeft) / physicsScale),
                       float(ly + (screenHeight + paddingBottom + paddingTop) / physicsScale));
}

void Engine::stepPhysics()
{
    if (!world) return;
    world->step(PhysicsWorld::FIXED_STEP, ITERATIONS, ITERATIONS);
    world->clearForces();
    if (DEBUG_DRAW && debugDrawer) {
        debugDrawer->clear();
        world->drawDebugData();
    }
}

void Engine::destroyPhysicsContents()
{
    if (world) world->destroyAllJointsAndBodies();
}

void Engine::clearDebugDrawing()
{
    if (debugDrawer) debugDrawer->clear();
}

} // namespace brisane
