#include "engine/graphics/BitmapAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Animation.h"
#include "framework/rt/Reflect.h"

namespace brisane {

BitmapAnimation::BitmapAnimation(std::shared_ptr<fw::BitmapData> sheetImage, int32_t frames, int32_t framesAcross,
                                 int32_t framesDown, std::vector<int> frameDurations, bool loops,
                                 std::shared_ptr<Animation> clock)
    : model(std::move(clock)), looping(loops), sheet(std::move(sheetImage)), durations(std::move(frameDurations)),
      numFrames(frames), across(std::max(framesAcross, 1)), down(std::max(framesDown, 1))
{
    const double sheetWidth = sheet ? sheet->width() : 0, sheetHeight = sheet ? sheet->height() : 0;
    frameWidth = int32_t(sheetWidth / across);
    frameHeight = int32_t(sheetHeight / down);
    bitmapData = std::make_shared<fw::BitmapData>(frameWidth, frameHeight);
    x = -(sheetWidth / (2.0 * across)) * Engine::SCALE;
    y = -(sheetHeight / (2.0 * down)) * Engine::SCALE;
    smoothing = Config::getBool("antialias");
    region = fw::Rect{0, 0, frameWidth * Engine::SCALE, frameHeight * Engine::SCALE};
    finished = numFrames <= 1;
    updateBitmap();
}

void BitmapAnimation::update(double elapsed)
{
    SheetAnimation::advance(elapsed, model.get(), looping, durations, numFrames, timer, frameIndex, finished,
                            needsUpdate);
}

void BitmapAnimation::setFrame(int32_t frame)
{
    if (frame < 0 || frame >= numFrames) frame = 0;
    if (frame != frameIndex) {
        frameIndex = frame;
        needsUpdate = true;
    }
    finished = false;
    timer = 0;
    if (model) model->sharedFrameIndex = frame;
}

void BitmapAnimation::reset()
{
    timer = 0;
    frameIndex = 0;
    finished = false;
    needsUpdate = true;
}

void BitmapAnimation::updateBitmap()
{
    region.x = double(frameIndex % across) * frameWidth;
    region.y = std::floor(double(frameIndex) / across) * frameHeight;
    bitmapData->fillRect(fw::Rect{0, 0, double(bitmapData->width()), double(bitmapData->height())}, 0);
    if (sheet) bitmapData->copyPixels(*sheet, region, pt, false);
    needsUpdate = false;
}

void BitmapAnimation::draw(G& g, double px, double py, double angle, double /*alpha*/)
{
    g.drawImage(bitmapData, px, py, angle);
}

void BitmapAnimation::setFrameDurations(int32_t duration)
{
    durations.assign(durations.size(), duration);
    individualDurations = true;
}

void BitmapAnimation::setFrameDuration(int32_t index, int32_t duration)
{
    individualDurations = true;
    if (index >= 0 && size_t(index) < durations.size()) durations[size_t(index)] = duration;
}

const fw::ClassInfo& BitmapAnimation::staticClassInfo()
{
    static const fw::ClassInfo info = [] {
        fw::ClassInfo i =
            fw::ClassBuilder<BitmapAnimation>("com.brisane.graphics.BitmapAnimation", &fw::Bitmap::staticClassInfo())
                .field("model", &BitmapAnimation::model)
                .field("frameIndex", &BitmapAnimation::frameIndex)
                .field("looping", &BitmapAnimation::looping)
                .field("timer", &BitmapAnimation::timer)
                .field("sheet", &BitmapAnimation::sheet)
                .field("individualDurations", &BitmapAnimation::individualDurations)
                .field("numFrames", &BitmapAnimation::numFrames)
                .field("across", &BitmapAnimation::across)
                .field("down", &BitmapAnimation::down)
                .field("frameWidth", &BitmapAnimation::frameWidth)
                .field("frameHeight", &BitmapAnimation::frameHeight)
                .field("finished", &BitmapAnimation::finished)
                .field("needsUpdate", &BitmapAnimation::needsUpdate)
                .method("update", &BitmapAnimation::update)
                .method("getCurrentFrame", &BitmapAnimation::getCurrentFrame)
                .method("getNumFrames", &BitmapAnimation::getNumFrames)
                .method("setFrame", &BitmapAnimation::setFrame)
                .method("isFinished", &BitmapAnimation::isFinished)
                .method("needsBitmapUpdate", &BitmapAnimation::needsBitmapUpdate)
                .method("reset", &BitmapAnimation::reset)
                .method("updateBitmap", &BitmapAnimation::updateBitmap)
                .rawMethod("getFrameDurations",
                           [](BitmapAnimation& a, std::span<const fw::Dynamic>) {
                               auto list = fw::newArray();
                               for (int d : a.durations) list->push_back(d);
                               return fw::Dynamic(list);
                           },
                           0)
                .method("setFrameDurations", &BitmapAnimation::setFrameDurations)
                .method("setFrameDuration", &BitmapAnimation::setFrameDuration)
                .method("getCurrentImage", &BitmapAnimation::getCurrentImage)
                .build();
        // (sheet, numFrames, across, down, durations, looping, model)
        i.setFactory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
            using fw::detail::argAt;
            std::vector<int> durations;
            if (argAt(a, 4).isArray())
                for (const fw::Dynamic& d : *argAt(a, 4).asArray()) durations.push_back(d.toInt());
            return std::make_shared<BitmapAnimation>(argAt(a, 0).tryAs<fw::BitmapData>(), argAt(a, 1).toInt(),
                                                     argAt(a, 2).toInt(), argAt(a, 3).toInt(), std::move(durations),
                                                     argAt(a, 5).toBool(), argAt(a, 6).tryAs<Animation>());
        });
        return i;
    }();
    return info;
}

} // namespace brisane
