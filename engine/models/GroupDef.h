#pragma once
// A declared group of the game description: its ID and name.

#include <string>

namespace brisane {

struct GroupDef {
    int ID = 0;
    std::string name;
};

} // namespace brisane
