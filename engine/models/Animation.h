#pragma once
// One animation of a sprite: a sheet image cut into equal frames, with frame
// durations, an origin point and the collision shapes that actors showing it
// use (physics fixtures, or rectangular masks without physics). The sheet is
// loaded with the sprite's atlas.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/B2FixtureDef.h"
#include "framework/rt/Object.h"

namespace fw {
class BitmapData;
}

namespace brisane {

class Hitbox;

class Animation : public fw::Object {
    FW_CLASS_INFO
public:
    int animID = 0;
    std::string animName;
    int parentID = 0; // the sprite's resource ID
    std::map<int, std::shared_ptr<Hitbox>> simpleShapes;
    std::map<int, B2FixtureDef> physicsShapes;
    bool looping = false;
    bool sync = false;
    std::vector<int> durations; // milliseconds, multiples of 10
    std::shared_ptr<fw::BitmapData> imgData; // the sheet, a placeholder while unloaded, or null
    int imgWidth = 0, imgHeight = 0;
    int frameCount = 0;
    int framesAcross = 0, framesDown = 0;
    double originX = 0, originY = 0;
    double sharedTimer = 0;
    int sharedFrameIndex = 0;

    // The animations whose shared clock the engine advances: every looping
    // animation of more than one frame, in order of creation. An animation
    // leaves the list only when it is destroyed (the game data is dropped).
    // The list itself is never destroyed, so animations that outlive static
    // destruction at exit can still leave it.
    static std::vector<Animation*>& allAnimations;

    // Loads the sheet at once when the atlas is loaded.
    Animation(int animID, std::string animName, int parentID, std::map<int, std::shared_ptr<Hitbox>> simpleShapes,
              std::map<int, B2FixtureDef> physicsShapes, bool looping, bool sync, int imgWidth, int imgHeight,
              double originX, double originY, std::vector<int> durations, int frameCount, int framesAcross,
              int framesDown, int atlasID);
    ~Animation() override;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // The sheet "<parentID>-<animID>.png" of the asset scale in use.
    virtual void loadGraphics();
    // Puts a placeholder of one pixel per frame in its place and drops the
    // sheet from the asset cache.
    virtual void unloadGraphics();
    // Advances the shared clock by `elapsed` milliseconds: at most one frame,
    // and only once the timer is strictly past the frame's duration.
    virtual void update(double elapsed);
    // Advances the shared clock of every animation of allAnimations.
    static void updateAll(double elapsed);
};

} // namespace brisane
