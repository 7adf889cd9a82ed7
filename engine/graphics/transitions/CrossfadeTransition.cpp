/*
 * Lays a still picture over the scene and runs its alpha down to 0. There is no draw override, so
 * the picture taken in start stays the same while the live scene goes on beneath it.
 */
#include "engine/graphics/transitions/CrossfadeTransition.h"

#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Reflect.h"

namespace brisane {

CrossfadeTransition::CrossfadeTransition(std::shared_ptr<fw::Sprite> oldImg, double duration)
    : Transition(duration), oldImg(std::move(oldImg))
{
}

void CrossfadeTransition::start()
{
    beginRun();
    bitmap = newScreenBitmap();
    // Taken before show, so the rectangle cannot appear in its own picture when the source
    // contains the transition layer. With a null source the picture stays white.
    drawInto(*bitmap, oldImg.get());
    rect = std::make_shared<fw::Shape>();
    rect->graphics.beginBitmapFill(bitmap);
    rect->graphics.drawRect(0, 0, screenW(), screenH());
    show(rect);
    tweenToEnd(rect, {{"alpha", 0}});
}

void CrossfadeTransition::cleanup()
{
    // Lets go of the old sprite, so another start needs oldImg set again to have something to
    // picture.
    oldImg = nullptr;
    bitmap = nullptr;
    hide(rect);
}

const fw::ClassInfo& CrossfadeTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<CrossfadeTransition>("com.brisane.graphics.transitions.CrossfadeTransition",
                                              &Transition::staticClassInfo())
            .ctor<std::shared_ptr<fw::Sprite>, double>()
            .field("oldImg", &CrossfadeTransition::oldImg)
            .field("bitmap", &CrossfadeTransition::bitmap)
            .field("rect", &CrossfadeTransition::rect)
            .build();
    return info;
}

} // namespace brisane
