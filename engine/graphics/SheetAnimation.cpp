#include "engine/graphics/SheetAnimation.h"

#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/models/Animation.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/display/Tilesheet.h"
#include "framework/rt/Reflect.h"

namespace brisane {

SheetAnimation::SheetAnimation(std::shared_ptr<fw::Tilesheet> sheet, std::vector<int> frameDurations,
                               int32_t width, int32_t height, bool loops, std::shared_ptr<Animation> clock)
    : looping(loops), frameWidth(width), frameHeight(height), tilesheet(std::move(sheet)),
      durations(std::move(frameDurations)), model(std::move(clock))
{
    x = -frameWidth * 0.5 * Engine::SCALE;
    y = -frameHeight * 0.5 * Engine::SCALE;
    numFrames = int32_t(durations.size());
    updateBitmap();
}

std::shared_ptr<fw::Tilesheet> SheetAnimation::makeSheet(std::shared_ptr<fw::BitmapData> image,
                                                                     int32_t frameCount, int32_t framesAcross,
                                                                     int32_t width, int32_t height)
{
    auto sheet = std::make_shared<fw::Tilesheet>(std::move(image));
    const int32_t across = framesAcross > 0 ? framesAcross : 1;
    for (int32_t i = 0; i < frameCount; ++i)
        sheet->addTileRect(fw::Rect{double(width * (i % across)), double(height * (i / across)), double(width),
                                    double(height)});
    return sheet;
}

void SheetAnimation::advance(double elapsed, const Animation* model, bool looping, const std::vector<int>& durations,
                             int32_t numFrames, double& timer, int32_t& frameIndex, bool& finished, bool& needsUpdate)
{
    if (model && looping) {
        const int32_t before = frameIndex;
        timer = model->sharedTimer;
        frameIndex = model->sharedFrameIndex;
        if (frameIndex != before) needsUpdate = true;
        return;
    }
    timer += elapsed;
    if (numFrames <= 0) return;
    const double d = frameIndex >= 0 && size_t(frameIndex) < durations.size() ? durations[size_t(frameIndex)] : 0;
    if (timer <= d) return;
    const int32_t before = frameIndex;
    timer -= d;
    ++frameIndex;
    if (frameIndex >= numFrames) {
        if (looping) {
            frameIndex = 0;
        } else {
            finished = true;
            frameIndex = before;
        }
    }
    if (frameIndex != before) needsUpdate = true;
}

void SheetAnimation::update(double elapsed)
{
    advance(elapsed, model.get(), looping, durations, numFrames, timer, frameIndex, finished, needsUpdate);
}

void SheetAnimation::setFrame(int32_t frame)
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

void SheetAnimation::reset()
{
    timer = 0;
    frameIndex = 0;
    finished = false;
    needsUpdate = true;
}

void SheetAnimation::updateBitmap()
{
    data.assign(6, 0);
    data[2] = frameIndex;
    using T = fw::Tilesheet;
    int flags = T::TILE_RGB;
    if (tint) {
        data[3] = redValue;
        data[4] = greenValue;
        data[5] = blueValue;
    } else {
        data[3] = data[4] = data[5] = 1;
        if (blendName == "ADD") flags |= T::TILE_BLEND_ADD;
        else if (blendName == "MULTIPLY") flags |= T::TILE_BLEND_MULTIPLY;
        else if (blendName == "SCREEN") flags |= T::TILE_BLEND_SCREEN;
    }
    graphics.clear();
    if (tilesheet) tilesheet->drawTiles(graphics, data, Config::getBool("antialias"), flags);
    needsUpdate = false;
}

void SheetAnimation::draw(G& g, double px, double py, double angle, double alpha)
{
    if (!g.graphics || !tilesheet) return;
    const double tile[] = {px, py, double(frameIndex), angle, alpha};
    tilesheet->drawTiles(*g.graphics, tile, Config::getBool("antialias"),
                         fw::Tilesheet::TILE_ROTATION | fw::Tilesheet::TILE_ALPHA);
}

void SheetAnimation::setFrameDurations(int32_t duration)
{
    durations.assign(durations.size(), duration);
    individualDurations = true;
}

void SheetAnimation::setFrameDuration(int32_t index, int32_t duration)
{
    individualDurations = true;
    if (index >= 0 && size_t(index) < durations.size()) durations[size_t(index)] = duration;
}

std::shared_ptr<fw::BitmapData> SheetAnimation::getCurrentImage()
{
    const int w = int(width()), h = int(height());
    auto out = std::make_shared<fw::BitmapData>(w, h, true, 0x00FFFFFF);
    auto image = getBitmap();
    if (!image || w <= 0 || h <= 0) return out;
    // A sheet with no frames across counts as one column.
    const int32_t across = framesAcross > 0 ? framesAcross : 1;
    const int sx = w * (frameIndex % across), sy = h * int(std::floor(double(frameIndex) / across));
    out->copyPixels(*image, fw::Rect{double(sx), double(sy), double(w), double(h)}, fw::Point{0, 0}, false);
    return out;
}

std::shared_ptr<fw::BitmapData> SheetAnimation::getBitmap() { return tilesheet ? tilesheet->image() : nullptr; }

fw::Rect SheetAnimation::contentBounds() const
{
    return fw::Rect{0, 0, double(frameWidth), double(frameHeight)};
}

const fw::ClassInfo& SheetAnimation::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<SheetAnimation>("com.brisane.graphics.SheetAnimation", &fw::Sprite::staticClassInfo())
            .field("tint", &SheetAnimation::tint)
            .field("redValue", &SheetAnimation::redValue)
            .field("greenValue", &SheetAnimation::greenValue)
            .field("blueValue", &SheetAnimation::blueValue)
            .field("blendName", &SheetAnimation::blendName)
            .field("frameIndex", &SheetAnimation::frameIndex)
            .field("looping", &SheetAnimation::looping)
            .field("timer", &SheetAnimation::timer)
            .field("finished", &SheetAnimation::finished)
            .field("needsUpdate", &SheetAnimation::needsUpdate)
            .field("framesAcross", &SheetAnimation::framesAcross)
            .field("frameWidth", &SheetAnimation::frameWidth)
            .field("frameHeight", &SheetAnimation::frameHeight)
            .field("individualDurations", &SheetAnimation::individualDurations)
            .field("numFrames", &SheetAnimation::numFrames)
            .field("model", &SheetAnimation::model)
            .method("update", &SheetAnimation::update)
            .method("getCurrentFrame", &SheetAnimation::getCurrentFrame)
            .method("getNumFrames", &SheetAnimation::getNumFrames)
            .method("setFrame", &SheetAnimation::setFrame)
            .method("isFinished", &SheetAnimation::isFinished)
            .method("needsBitmapUpdate", &SheetAnimation::needsBitmapUpdate)
            .method("reset", &SheetAnimation::reset)
            .method("updateBitmap", &SheetAnimation::updateBitmap)
            .rawMethod("getFrameDurations",
                       [](SheetAnimation& a, std::span<const fw::Dynamic>) {
                           auto list = fw::newArray();
                           for (int d : a.durations) list->push_back(d);
                           return fw::Dynamic(list);
                       },
                       0)
            .method("setFrameDurations", &SheetAnimation::setFrameDurations)
            .method("setFrameDuration", &SheetAnimation::setFrameDuration)
            .method("getCurrentImage", &SheetAnimation::getCurrentImage)
            .method("getBitmap", &SheetAnimation::getBitmap)
            .build();
    return info;
}

} // namespace brisane
