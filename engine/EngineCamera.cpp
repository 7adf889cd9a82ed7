// The camera, zoom and the colour background that fills the screen.

#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/models/Actor.h"
#include "engine/models/Background.h"
#include "engine/models/Scene.h"
#include "framework/display/Shape.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Trace.h"

namespace brisane {

void Engine::moveCamera(double x, double y)
{
    if (!camera) return;
    camera->setLocation(x, y);
    // The view is centred on the absolute position: a target left of or
    // above the scene shows what its mirror image would.
    double ox = screenWidthHalf - std::fabs(camera->realX);
    double oy = screenHeightHalf - std::fabs(camera->realY);
    // The lower bound stops the view at the far edge: with a 640 screen, a 1000 scene and the
    // camera at 900, 320 - 900 = -580 is raised to -360. The cap at 0 below holds the near edge,
    // and also pins a scene smaller than the screen.
    if (!std::isnan(ox)) ox = std::max(ox, double(screenWidth - sceneWidth));
    if (!std::isnan(oy)) oy = std::max(oy, double(screenHeight - sceneHeight));
    cameraX = ox * SCALE > 0 ? 0 : ox * SCALE;
    cameraY = oy * SCALE > 0 ? 0 : oy * SCALE;
    if (zoomMultiplier != 1 && isHUDZoomable && hudLayer) {
        hudLayer->x = -std::fabs(cameraX / SCALE);
        hudLayer->y = -std::fabs(cameraY / SCALE);
    }
}

void Engine::cameraFollow(const std::shared_ptr<Actor>& actor, bool, bool)
{
    if (!actor) throw fw::ScriptError("Null Object Reference");
    // The position is taken as the actor's top left corner, so half the cached size is added to
    // aim at its middle.
    moveCamera(actor->colX + actor->cacheWidth * 0.5, actor->colY + actor->cacheHeight * 0.5);
}

void Engine::setZoom(double zoom)
{
    if (zoom <= 0) {
        fw::trace(fw::Pos{"Engine", 2942}, "You cannot set Zoom less than or equal to 0");
        return;
    }
    zoomMultiplier = zoom;
    if (root) {
        root->scaleX = zoom * originalScaleX;
        root->scaleY = zoom * originalScaleY;
    }
    screenScaleX = zoom * originalScaleX;
    screenScaleY = zoom * originalScaleY;
    double inverse = 1 / zoom;
    // The visible area shrinks as zoom grows: a stage width of 640 at zoom 2 gives 320, with a
    // half of 160. The background, clip rectangle and camera limits below read these sizes, so
    // they must be set first.
    screenWidth = int(inverse * Config::getInt("stageWidth"));
    screenWidthHalf = int(screenWidth * 0.5);
    screenHeight = int(inverse * Config::getInt("stageHeight"));
    screenHeightHalf = int(screenHeight * 0.5);
    if (scene) setColorBackground(scene->colorBackground);
    if (root) root->scrollRect = fw::Rect{0, 0, double(screenWidth), double(screenHeight)};
    if (camera) moveCamera(camera->realX, camera->realY);
    // The inverse scale cancels the root's zoom for a fixed-size HUD: 2 * 0.5 = 1.
    if (!isHUDZoomable && hudLayer) {
        hudLayer->scaleX = inverse;
        hudLayer->scaleY = inverse;
    }
}

void Engine::setColorBackground(const std::shared_ptr<Background>& bg)
{
    if (!colorLayer) return;
    // Clearing comes first, so a null background leaves the layer empty.
    colorLayer->graphics.clear();
    if (bg) bg->draw(&colorLayer->graphics, 0, 0, int(screenWidth * SCALE), int(screenHeight * SCALE));
}

} // namespace brisane
