#pragma once
// The engine's body definition: Box2D's, plus the collision group given to
// the body, the ignore-gravity switch, and four values of the actor type
// (friction, bounciness, mass, rotational inertia) that the actor applies
// itself when it sets up its body. Bodies are made from it with
// PhysicsWorld::createBody, which carries the group and the switch into the
// body's record (B2Body).

#include <box2d/b2_body.h>

namespace brisane {

struct B2BodyDef : b2BodyDef {
    int groupID = 3; // the actors' group
    bool ignoreGravity = false;
    double friction = 0;
    double bounciness = 0;
    double mass = 0;
    double aMass = 0;
};

} // namespace brisane
