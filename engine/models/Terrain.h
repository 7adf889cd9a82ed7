#pragma once
// A static, solid piece of level geometry made of physics shapes: an actor
// without a sprite whose body carries a solid fixture per shape in the
// collision group the scene gives it, with a fill colour. It shares its
// sizing and placing operations with Region but reports nothing.
//
// Units as for Region: position and shapes in physics units, sizes in pixels,
// the origin at the centre. Unlike a region, a terrain region leaves the
// actor's cached size as the construction of an actor without a picture
// leaves it (none), so getX and getY (Actor's) give the body's position,
// rounded: its centre, not its top-left corner.

#include <memory>
#include <vector>

#include "engine/models/Actor.h"

class b2Shape;

namespace brisane {

class Terrain : public Actor {
    FW_CLASS_INFO
public:
    using Shapes = std::vector<std::shared_ptr<b2Shape>>;
    static constexpr int32_t UNSET_ID = -1;

    // Makes a terrain region at (x, y) physics units from its shapes
    // (polygons, or one circle) with its fixtures in `groupID`. A circle
    // after a polygon in `shapes` throws "Invalid Cast"; with physics a
    // position or shape the physics world cannot take throws a ScriptError
    // before anything is made (Region::checkPlacement; shapes without area
    // are taken).
    static std::shared_ptr<Terrain> create(Engine* engine, double x, double y, const Shapes& shapes, int32_t groupID,
                                           int32_t fillColor = 0);
    Terrain() = default;

    // ---- fields (declaration order) ----------------------------------------
    bool isCircle = false;            // its first shape is a circle; resizing keeps the kind
    int32_t fillColor = 0;            // 0xRRGGBB
    std::shared_ptr<b2Shape> copy;    // the first shape given, or null
    double originalWidth = 0, originalHeight = 0; // size at construction, pixels
    double regionWidth = 0, regionHeight = 0;     // current size, pixels

    // ---- Actor overrides ----------------------------------------------------
    // Centres the terrain region on the other actor's position.
    void follow(Actor* other) override;
    double getWidth() override { return regionWidth; }
    double getHeight() override { return regionHeight; }
    // Puts the top-left corner at (x, y) pixels.
    void setLocation(double x, double y) override;

    // ---- own operations ------------------------------------------------------
    virtual void resetSize();
    virtual void setRegionDiameter(double diameter);
    // Rebuilds the body's fixture at w x h pixels (a circle of diameter w for
    // a circular terrain region), then places it with setLocation at getX
    // and getY moved by half the change in size: as getX and getY give the
    // centre, the centre moves by half the change plus half the
    // new size (a box 100 wide grown to 200 moves 150 to the right). The new
    // fixture is a sensor in the actors' group (3) with a fixture
    // definition's defaults: a resized terrain region no longer holds
    // anything up.
    virtual void setRegionSize(double w, double h);
    virtual int32_t getFillColor() { return fillColor; }

private:
    b2FixtureDef solidFixture() const;
    void setSize(double w, double h);
};

} // namespace brisane
