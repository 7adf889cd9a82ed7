/*
 * Turns a table of layouts by flag set into numbered variants, giving equal pointers one number,
 * and keeps the mapping both ways: animIndex from flag set to variant, animCorners from variant to
 * layout.
 */
#include "engine/models/scene/AutotileFormat.h"

#include <unordered_map>

#include "framework/rt/Reflect.h"

namespace brisane {

AutotileFormat::AutotileFormat(std::string name, int id, int tilesAcross, int tilesDown,
                               const std::vector<std::shared_ptr<Corners>>& cornersByFlag)
    : name(std::move(name)), id(id), tilesAcross(tilesAcross), tilesDown(tilesDown)
{
    auto layoutOf = [&](int b) {
        return size_t(b) < cornersByFlag.size() ? cornersByFlag[size_t(b)] : std::shared_ptr<Corners>();
    };
    int count = 0;
    std::unordered_map<const Corners*, int> seen;
    for (int b = 0; b < FLAG_SETS; ++b) {
        // count is the number a new layout would get; for one seen before, the stored number
        // stands. Layouts A, A, B, none for flag sets 0 to 3 give 0, 0, 1, 2, and a later set
        // without a layout gets 2 again.
        auto [it, added] = seen.try_emplace(layoutOf(b).get(), count);
        animIndex[size_t(b)] = it->second;
        if (added) ++count;
    }
    defaultAnimationIndex = animIndex[FLAG_SETS - 1];
    autotileArrayLength = count;
    animCorners.assign(size_t(count), nullptr);
    // Flag sets sharing a variant write the same pointer again; no slot stays unwritten, since
    // each number came from some flag set.
    for (int i = 0; i < FLAG_SETS; ++i) animCorners[size_t(animIndex[size_t(i)])] = layoutOf(i);
}

const fw::ClassInfo& AutotileFormat::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<AutotileFormat>("com.brisane.models.scene.AutotileFormat", &fw::Object::staticClassInfo())
            .field("autotileArrayLength", &AutotileFormat::autotileArrayLength)
            .field("defaultAnimationIndex", &AutotileFormat::defaultAnimationIndex)
            .field("name", &AutotileFormat::name)
            .field("id", &AutotileFormat::id)
            .field("tilesAcross", &AutotileFormat::tilesAcross)
            .field("tilesDown", &AutotileFormat::tilesDown)
            .build();
    return info;
}

} // namespace brisane
