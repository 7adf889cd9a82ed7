#pragma once
// The engine's fixture definition: Box2D's, plus the fixture's collision
// group (3, the actors' group, unless set; -1000 takes the body's group).
// The definition owns its shape, so it can be kept and copied freely; Box2D
// copies the shape when it creates the fixture. Fixtures are made from it
// with B2Fixture::create, which carries the group into the fixture.

#include <memory>

#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

namespace brisane {

struct B2FixtureDef : b2FixtureDef {
    int groupID = 3;
    std::shared_ptr<b2Shape> ownedShape;

    void setShape(std::shared_ptr<b2Shape> s)
    {
        ownedShape = std::move(s);
        shape = ownedShape.get();
    }
};

} // namespace brisane
