/*
 * Keeps an animation's frame clock and its sheet image. The clock belongs to the animation, so
 * whoever reads the shared index sees the same frame. The constructor loads the sheet if its atlas
 * is active and enters looping animations of several frames in a list that updateAll advances.
 * Loading and unloading swap imgData between the sheet and a tiny placeholder.
 */
#include "engine/models/Animation.h"

#include <algorithm>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/models/collision/Hitbox.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"

namespace brisane {

Animation::Animation(int animID, std::string animName, int parentID,
                     std::map<int, std::shared_ptr<Hitbox>> simpleShapes, std::map<int, B2FixtureDef> physicsShapes,
                     bool looping, bool sync, int imgWidth, int imgHeight, double originX, double originY,
                     std::vector<int> durations, int frameCount, int framesAcross, int framesDown, int atlasID)
    : animID(animID), animName(std::move(animName)), parentID(parentID), simpleShapes(std::move(simpleShapes)),
      physicsShapes(std::move(physicsShapes)), looping(looping), sync(sync), durations(std::move(durations)),
      imgWidth(imgWidth), imgHeight(imgHeight), frameCount(frameCount), framesAcross(framesAcross),
      framesDown(framesDown), originX(originX), originY(originY)
{
    const auto& atlases = GameModel::get()->atlases;
    auto atlas = atlases.find(atlasID);
    // An unknown or inactive atlas leaves the image unloaded until loadGraphics is called.
    if (atlas != atlases.end() && atlas->second->active) loadGraphics();
    if (frameCount > 1 && looping) allAnimations.push_back(this);
}

// The list holds plain pointers, so an animation must leave it before it dies, or updateAll would
// follow a dangling one.
Animation::~Animation() { std::erase(allAnimations, this); }

// Allocated and never freed, so that animations destroyed while the program exits can still remove
// themselves.
std::vector<Animation*>& Animation::allAnimations = *new std::vector<Animation*>();

void Animation::update(double elapsed)
{
    sharedTimer += elapsed;
    if (frameCount <= 1) return;
    // A frame without a listed duration counts as 0 and gives way at the next update that finds
    // time on the clock.
    const double d = sharedFrameIndex >= 0 && size_t(sharedFrameIndex) < durations.size()
                         ? durations[size_t(sharedFrameIndex)]
                         : 0;
    if (sharedTimer <= d) return;
    // The surplus carries over: with a duration of 100, a timer at 90 and 25 elapsed, the next
    // frame starts at 15. One call advances by one frame at most, however long the elapsed time. A
    // clock that does not loop stays on its last frame.
    sharedTimer -= d;
    if (++sharedFrameIndex >= frameCount) sharedFrameIndex = looping ? 0 : frameCount - 1;
}

void Animation::updateAll(double elapsed)
{
    for (Animation* a : allAnimations) a->update(elapsed);
}

namespace {
// Parent 12 and animation 3 give "12-3.png". Loading and unloading must share this key, or the
// stored asset would not be found for removal.
std::string sheetKey(int parentID, int animID) { return std::to_string(parentID) + "-" + std::to_string(animID) + ".png"; }
} // namespace

void Animation::loadGraphics()
{
    // A sprite's sheets are read when first drawn: an actor shows one of its
    // animations at a time, and most scenes show few of each sprite's.
    imgData = Data::get()->getGraphicAsset(sheetKey(parentID, animID),
                                           "assets/graphics/" + Engine::IMG_BASE + "/sprite-" + std::to_string(parentID) +
                                               "-" + std::to_string(animID) + ".png",
                                           true);
}

void Animation::unloadGraphics()
{
    // One pixel per frame keeps frame cutting working; the size comes from
    // data, so it is kept within reason.
    imgData = std::make_shared<fw::BitmapData>(std::clamp(framesAcross, 1, 4096), std::clamp(framesDown, 1, 4096));
    // Dropping the table's entry as well lets the sheet's memory go once nothing else holds it.
    Data::get()->resourceAssets->remove(sheetKey(parentID, animID));
}

const fw::ClassInfo& Animation::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Animation>("com.brisane.models.actor.Animation", &fw::Object::staticClassInfo())
            .field("animID", &Animation::animID)
            .field("animName", &Animation::animName)
            .field("parentID", &Animation::parentID)
            .field("looping", &Animation::looping)
            .field("sync", &Animation::sync)
            .field("imgWidth", &Animation::imgWidth)
            .field("imgHeight", &Animation::imgHeight)
            .field("frameCount", &Animation::frameCount)
            .field("framesAcross", &Animation::framesAcross)
            .field("framesDown", &Animation::framesDown)
            .field("originX", &Animation::originX)
            .field("originY", &Animation::originY)
            .field("sharedTimer", &Animation::sharedTimer)
            .field("sharedFrameIndex", &Animation::sharedFrameIndex)
            .field("imgData", &Animation::imgData)
            .method("loadGraphics", &Animation::loadGraphics)
            .method("unloadGraphics", &Animation::unloadGraphics)
            .method("update", &Animation::update)
            .staticMethod("updateAll", &Animation::updateAll)
            .build();
    return info;
}

} // namespace brisane
