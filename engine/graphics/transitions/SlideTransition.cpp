/*
 * Composes two screen-sized pictures into a third and shows that one through a full-screen shape.
 * start pictures sceneCol and sceneSpr as the old scene, and draw pictures the same two objects
 * again as the new one, so start has to run before their content changes over. The tweens move two
 * matrices, and draw places each picture by its own.
 */
#include "engine/graphics/transitions/SlideTransition.h"

#include "framework/display/BitmapData.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/tween/Actuate.h"

namespace brisane {

SlideTransition::SlideTransition(std::shared_ptr<fw::Sprite> sceneSpr, std::shared_ptr<fw::Shape> sceneCol,
                                 double duration, const std::string& direction)
    : Transition(duration), sceneSpr(std::move(sceneSpr)), sceneCol(std::move(sceneCol))
{
    const double w = screenW(), h = screenH();
    // With h 480, SLIDE_UP takes the old picture from 0 to 480 while the new one goes from -480 to
    // 0. Halfway they are at 240 and -240 and meet at row 240.
    if (direction == SLIDE_UP) {
        ty = h;
    } else if (direction == SLIDE_DOWN) {
        ty = -h;
    } else if (direction == SLIDE_LEFT) {
        tx = w;
    } else if (direction == SLIDE_RIGHT) {
        tx = -w;
    } else {
        fw::trace(fw::Pos{"SlideTransition", __LINE__}, "Invalid slide direction: " + direction);
        complete = true;
    }
    // The new picture starts one screen before where the old one ends.
    newSceneMatrix.translate(-tx, -ty);
}

SlideTransition::~SlideTransition()
{
    // The tweens write into the matrices; they go with them.
    fw::Actuate::unload(&oldSceneMatrix);
    fw::Actuate::unload(&newSceneMatrix);
}

void SlideTransition::start()
{
    beginRun();
    // A slide used again starts from the beginning again.
    oldSceneMatrix = fw::Matrix{};
    newSceneMatrix = fw::Matrix{};
    newSceneMatrix.translate(-tx, -ty);

    oldBitmap = newScreenBitmap();
    drawInto(*oldBitmap, sceneCol.get());
    drawInto(*oldBitmap, sceneSpr.get());
    newBitmap = newScreenBitmap();
    drawBitmap = newScreenBitmap();

    rect = std::make_shared<fw::Shape>();
    // Keeps the old scene on the screen until the first draw puts the composed picture in its
    // place.
    rect->graphics.beginBitmapFill(oldBitmap);
    rect->graphics.drawRect(0, 0, screenW(), screenH());
    show(rect);

    // Each of the two tweens carries an end handler. Both last the same time and stop merely sets
    // complete, so the second call changes nothing.
    tweenToEnd(&oldSceneMatrix, {{"tx", oldSceneMatrix.tx, tx}, {"ty", oldSceneMatrix.ty, ty}});
    tweenToEnd(&newSceneMatrix, {{"tx", newSceneMatrix.tx, 0}, {"ty", newSceneMatrix.ty, 0}});
}

void SlideTransition::draw(G*)
{
    if (!rect) return;
    rect->graphics.clear();
    drawInto(*newBitmap, sceneCol.get());
    drawInto(*newBitmap, sceneSpr.get());
    // drawBitmap is not cleared between frames; this relies on the two pictures together painting
    // over all of it.
    drawInto(*drawBitmap, newBitmap, newSceneMatrix);
    drawInto(*drawBitmap, oldBitmap, oldSceneMatrix);
    rect->graphics.beginBitmapFill(drawBitmap);
    rect->graphics.drawRect(0, 0, screenW(), screenH());
}

void SlideTransition::cleanup()
{
    // The sprite is let go while sceneCol is kept. Once hide has made rect null, draw returns
    // before it touches any picture.
    sceneSpr = nullptr;
    hide(rect);
}

const fw::ClassInfo& SlideTransition::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<SlideTransition>("com.brisane.graphics.transitions.SlideTransition",
                                          &Transition::staticClassInfo())
            .ctor<std::shared_ptr<fw::Sprite>, std::shared_ptr<fw::Shape>, double, std::string>()
            .field("sceneSpr", &SlideTransition::sceneSpr)
            .field("sceneCol", &SlideTransition::sceneCol)
            .field("oldBitmap", &SlideTransition::oldBitmap)
            .field("newBitmap", &SlideTransition::newBitmap)
            .field("drawBitmap", &SlideTransition::drawBitmap)
            .field("tx", &SlideTransition::tx)
            .field("ty", &SlideTransition::ty)
            .field("rect", &SlideTransition::rect)
            .staticConst("SLIDE_UP", SLIDE_UP)
            .staticConst("SLIDE_DOWN", SLIDE_DOWN)
            .staticConst("SLIDE_LEFT", SLIDE_LEFT)
            .staticConst("SLIDE_RIGHT", SLIDE_RIGHT)
            .build();
    return info;
}

} // namespace brisane
