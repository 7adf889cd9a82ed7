#pragma once
// The world map's squares: the regions 0 to 28 of the map scene, each the
// entrance of another scene. Three fixed tables, each in the order its
// reader tests the squares: where a square leads, the area name shown over
// it with the flags of its completion mark, and the flags of its collection
// marks ("C" cats, "T" tape, "B" bone).

#include <span>
#include <vector>

namespace scripts::map {

inline constexpr int FIRST_SQUARE = 0;
inline constexpr int LAST_SQUARE = 28;

// Entry into a square's scene.
struct SquareEntry {
    int region;
    const char* previousScene;  // written to "Previous Scene"; the map puts the figure back by it
    std::vector<int> atlases;   // marked for loading with the destination
    const char* flag;           // added to "Game List" when absent; null for none
    int scene;                  // the destination
    double leaveSeconds, enterSeconds; // the circle out and in
};
std::span<const SquareEntry> squareEntries();

// The area name drawn over a square, and the flags its completion mark needs.
struct SquareArea {
    int region;
    const char* name;
    double y;
    std::vector<const char*> completion; // empty: the square has no mark
};
std::span<const SquareArea> squareAreas();
// The regions in the order the completion marks are tested.
std::span<const int> completionOrder();
// The area of a region, or null.
const SquareArea* areaOf(int region);

// The collection marks of a square.
struct SquareMarks {
    enum class BoneAt { FirstLine, SecondLine };
    int region;
    std::vector<const char*> cats; // all found: "C"; empty: no "C"
    const char* tape;              // found: "T"; null: no "T"
    const char* bone;              // found: "B"; null: no "B"
    BoneAt boneAt = BoneAt::FirstLine;
    double tapeY = 24;
};
std::span<const SquareMarks> squareMarks();

} // namespace scripts::map
