#pragma once
// The base of every resource kind (actor types, sprites, sounds, fonts,
// tilesets, backgrounds): an asset the game's content names by a number.
// Resources are created once from the resource list and kept by Data; their
// graphics are loaded and released with their atlas.

#include <string>

#include "framework/rt/Object.h"

namespace brisane {

class Resource : public fw::Object {
    FW_CLASS_INFO
public:
    int ID = 0;
    int atlasID = 0;
    std::string name;
    std::string sID; // "<ID>,<name>"

    Resource(int ID, std::string name, int atlasID);

    // Whether the game model's atlas of this resource is loaded; false for an
    // atlas the game model does not have.
    virtual bool isAtlasActive() const;
    virtual void loadGraphics() {}
    virtual void unloadGraphics() {}
    virtual std::string toString() const { return sID; }
};

} // namespace brisane
