#pragma once
// A group of resources whose graphics are loaded and released together as
// scenes change. Created only by the game model from the game description.

#include <string>
#include <vector>

#include "framework/rt/Object.h"

namespace brisane {

class Atlas : public fw::Object {
    FW_CLASS_INFO
public:
    int ID = 0;
    std::string name;
    bool allScenes = false; // stays loaded in every scene
    bool active = false;    // loaded now; starts equal to allScenes
    std::vector<int> members; // resource IDs

    Atlas(int ID, std::string name, bool allScenes, std::vector<int> members)
        : ID(ID), name(std::move(name)), allScenes(allScenes), active(allScenes), members(std::move(members))
    {
    }
};

} // namespace brisane
