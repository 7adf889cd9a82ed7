#pragma once
// The game's generated scene list: the ID and name of each scene, in
// ascending ID order. Depends on the standard library only, so the sample
// tool can write the same list.

#include <span>

namespace scripts {

class SceneList {
public:
    struct Entry {
        int id;
        const char* name;
    };
    static std::span<const Entry> entries();
};

} // namespace scripts
