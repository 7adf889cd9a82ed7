#include "engine/Engine.h"
#include "engine/graphics/shaders/PostProcess.h"

#include <box2d/b2_math.h>

#include "engine/Config.h"
#include "engine/Universal.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/Terrain.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/event/EventMaster.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/graphics/transitions/Transition.h"
#include "framework/tween/Actuate.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/rt/Reflect.h"
#include "framework/system/Clock.h"

namespace brisane {

std::shared_ptr<Engine> Engine::create(const std::shared_ptr<Universal>& root)
{
    auto e = std::make_shared<Engine>();
    e->construct(root);
    return e;
}

void Engine::construct(const std::shared_ptr<Universal>& rootSprite)
{
    zoomMultiplier = 1;
    isFullScreen = keyPollOccurred = isHUDZoomable = false;
    shaderLayer = std::make_shared<fw::Sprite>();
    rootSprite->mouseChildren = false;
    rootSprite->mouseEnabled = false;
    if (Config::getBool("debugDraw")) DEBUG_DRAW = true;
    engine = std::static_pointer_cast<Engine>(shared_from_this());
    Script::engine = this;
    makeFadeIn = [](double s) -> std::shared_ptr<Transition> { return std::make_shared<FadeInTransition>(s); };
    tweenFrameUpdate = &fw::Actuate::update;
    root = rootSprite;
    isFullScreen = Config::getBool("startInFullScreen");
    screenScaleX = originalScaleX = rootSprite->scaleX;
    screenScaleY = originalScaleY = rootSprite->scaleY;
    screenOffsetX = int(rootSprite->x);
    screenOffsetY = int(rootSprite->y);
    NO_PHYSICS = Config::getInt("physicsMode") == 1;
    if (stage) {
        frameListener_ = stage->on(fw::Event::ENTER_FRAME, [this](fw::Event& ev) { onUpdate(&ev); });
        stage->on(fw::Event::DEACTIVATE, [this](fw::Event& ev) { onFocusLost(&ev); });
        stage->on(fw::Event::ACTIVATE, [this](fw::Event& ev) { onFocus(&ev); });
    }
    begin(Config::getInt("initSceneID"));
    rootSprite->addChild(shaderLayer);
}

b2Vec2& Engine::vToPhysicalUnits(b2Vec2& v)
{
    v.x = float(v.x / physicsScale);
    v.y = float(v.y / physicsScale);
    return v;
}

b2Vec2& Engine::vToPixelUnits(b2Vec2& v)
{
    v.x = float(v.x * physicsScale);
    v.y = float(v.y * physicsScale);
    return v;
}

// ---- listener lists ---------------------------------------------------------

void Engine::invokeListeners(const fw::ArrayPtr& list) { fw::invokeListeners(list, {}, fw::Pos{"Engine", 4040}); }

void Engine::invokeListeners2(const fw::ArrayPtr& list, const fw::Dynamic& x1)
{
    const fw::Dynamic a[] = {x1};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4067});
}

void Engine::invokeListeners3(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2)
{
    const fw::Dynamic a[] = {x1, x2};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4094});
}

void Engine::invokeListeners4(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                              const fw::Dynamic& x3)
{
    const fw::Dynamic a[] = {x1, x2, x3};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4121});
}

void Engine::invokeListeners5(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                              const fw::Dynamic& x3, const fw::Dynamic& x4)
{
    const fw::Dynamic a[] = {x1, x2, x3, x4};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4148});
}

void Engine::invokeListeners6(const fw::ArrayPtr& list, const fw::Dynamic& x1, const fw::Dynamic& x2,
                              const fw::Dynamic& x3, const fw::Dynamic& x4, const fw::Dynamic& x5)
{
    const fw::Dynamic a[] = {x1, x2, x3, x4, x5};
    fw::invokeListeners(list, a, fw::Pos{"Engine", 4175});
}

// ---- by-name access -----------------------------------------------------------

const fw::ClassInfo& Engine::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Engine>("com.brisane.Engine", &fw::Object::staticClassInfo())
            .ctor()
            .field("zoomMultiplier", &Engine::zoomMultiplier)
            .field("isHUDZoomable", &Engine::isHUDZoomable)
            .field("gravityX", &Engine::gravityX)
            .field("gravityY", &Engine::gravityY)
            .field("physicalWidth", &Engine::physicalWidth)
            .field("physicalHeight", &Engine::physicalHeight)
            .field("leave", &Engine::leave)
            .field("enter", &Engine::enter)
            .field("sceneToEnter", &Engine::sceneToEnter)
            .field("shakeTimer", &Engine::shakeTimer)
            .field("shakeIntensity", &Engine::shakeIntensity)
            .field("isShaking", &Engine::isShaking)
            .field("root", &Engine::root)
            .field("master", &Engine::master)
            .field("hudLayer", &Engine::hudLayer)
            .field("transitionBitmapLayer", &Engine::transitionBitmapLayer)
            .field("transitionLayer", &Engine::transitionLayer)
            .field("debugLayer", &Engine::debugLayer)
            .field("nextID", &Engine::nextID)
            .field("actorsToCreateInNextScene", &Engine::actorsToCreateInNextScene)
            .field("topLayer", &Engine::topLayer)
            .field("bottomLayer", &Engine::bottomLayer)
            .field("middleLayer", &Engine::middleLayer)
            .field("tileUpdated", &Engine::tileUpdated)
            .field("actorsToCreate", &Engine::actorsToCreate)
            .field("gameAttributes", &Engine::gameAttributes)
            .field("lastTime", &Engine::lastTime)
            .field("acc", &Engine::acc)
            .field("mx", &Engine::mx)
            .field("my", &Engine::my)
            .field("keyPollOccurred", &Engine::keyPollOccurred)
            .field("whenKeyPressedListeners", &Engine::whenKeyPressedListeners)
            .field("hasKeyPressedListeners", &Engine::hasKeyPressedListeners)
            .field("whenAnyKeyPressedListeners", &Engine::whenAnyKeyPressedListeners)
            .field("whenAnyKeyReleasedListeners", &Engine::whenAnyKeyReleasedListeners)
            .field("whenAnyGamepadPressedListeners", &Engine::whenAnyGamepadPressedListeners)
            .field("whenAnyGamepadReleasedListeners", &Engine::whenAnyGamepadReleasedListeners)
            .field("typeGroupPositionListeners", &Engine::typeGroupPositionListeners)
            .field("collisionListeners", &Engine::collisionListeners)
            .field("whenUpdatedListeners", &Engine::whenUpdatedListeners)
            .field("whenDrawingListeners", &Engine::whenDrawingListeners)
            .field("whenMousePressedListeners", &Engine::whenMousePressedListeners)
            .field("whenMouseReleasedListeners", &Engine::whenMouseReleasedListeners)
            .field("whenMouseMovedListeners", &Engine::whenMouseMovedListeners)
            .field("whenMouseDraggedListeners", &Engine::whenMouseDraggedListeners)
            .field("whenPausedListeners", &Engine::whenPausedListeners)
            .field("whenSwipedListeners", &Engine::whenSwipedListeners)
            .field("whenMTStartListeners", &Engine::whenMTStartListeners)
            .field("whenMTDragListeners", &Engine::whenMTDragListeners)
            .field("whenMTEndListeners", &Engine::whenMTEndListeners)
            .field("whenFocusChangedListeners", &Engine::whenFocusChangedListeners)
            .field("shader", &Engine::shader)
            .field("shaderLayer", &Engine::shaderLayer)
            .field("shaders", &Engine::shaders)
            .field("isFullScreen", &Engine::isFullScreen)
            .method("getPhysicalWidth", &Engine::getPhysicalWidth)
            .method("getPhysicalHeight", &Engine::getPhysicalHeight)
            .method("begin", &Engine::begin)
            .method("update", &Engine::update)
            .method("postUpdate", &Engine::postUpdate)
            .method("draw", &Engine::draw)
            .method("enterScene", &Engine::enterScene)
            .method("addTask", &Engine::addTask)
            .method("removeTask", &Engine::removeTask)
            .method("loadScene", &Engine::loadScene)
            .method("cleanup", &Engine::cleanup)
            .method("switchScene", &Engine::switchScene)
            .method("isTransitioning", &Engine::isTransitioning)
            .method("isTransitioningOut", &Engine::isTransitioningOut)
            .method("pause", &Engine::pause)
            .method("unpause", &Engine::unpause)
            .method("isPaused", &Engine::isPaused)
            .method("focusChanged", &Engine::focusChanged)
            .method("shakeScreen", &Engine::shakeScreen)
            .method("stopShakingScreen", &Engine::stopShakingScreen)
            .method("soundFinished", &Engine::soundFinished)
            .method("getGameAttribute", &Engine::getGameAttribute)
            .method("setGameAttribute", &Engine::setGameAttribute)
            .method("getValue", &Engine::getValue)
            .method("setValue", &Engine::setValue)
            .method("say", &Engine::say)
            .method("shout", &Engine::shout)
            .method("setOffscreenTolerance", &Engine::setOffscreenTolerance)
            .method("moveCamera", &Engine::moveCamera)
            .method("cameraFollow", &Engine::cameraFollow)
            .method("setZoom", &Engine::setZoom)
            .method("getTopLayer", &Engine::getTopLayer)
            .method("getBottomLayer", &Engine::getBottomLayer)
            .method("getMiddleLayer", &Engine::getMiddleLayer)
            .method("getLayer", &Engine::getLayer)
            .method("getNumberOfLayers", &Engine::getNumberOfLayers)
            .method("getOrderOfLayer", &Engine::getOrderOfLayer)
            .method("getNextLayerID", &Engine::getNextLayerID)
            .method("moveLayerToOrder", &Engine::moveLayerToOrder)
            .method("insertLayer", &Engine::insertLayer)
            .method("removeLayer", &Engine::removeLayer)
            .method("refreshLayers", &Engine::refreshLayers)
            .method("setScrollFactor", &Engine::setScrollFactor)
            .method("moveToLayer", &Engine::moveToLayer)
            .method("bringToFront", &Engine::bringToFront)
            .method("sendToBack", &Engine::sendToBack)
            .method("bringForward", &Engine::bringForward)
            .method("sendBackward", &Engine::sendBackward)
            .method("createBoxRegion", &Engine::createBoxRegion)
            .method("createCircularRegion", &Engine::createCircularRegion)
            .method("addRegion", &Engine::addRegion)
            .method("removeRegion", &Engine::removeRegion)
            .method("getRegion", &Engine::getRegion)
            .method("nextRegionID", &Engine::nextRegionID)
            .method("isInRegion", &Engine::isInRegion)
            .method("createBoxTerrainRegion", &Engine::createBoxTerrainRegion)
            .method("createCircularTerrainRegion", &Engine::createCircularTerrainRegion)
            .method("addTerrainRegion", &Engine::addTerrainRegion)
            .method("removeTerrainRegion", &Engine::removeTerrainRegion)
            .method("getTerrainRegion", &Engine::getTerrainRegion)
            .method("nextTerrainRegionID", &Engine::nextTerrainRegionID)
            .method("nextJointID", &Engine::nextJointID)
            .method("enableGlobalSleeping", &Engine::enableGlobalSleeping)
            .method("disableGlobalSleeping", &Engine::disableGlobalSleeping)
            .method("addShader", &Engine::addShader)
            .method("clearShaders", &Engine::clearShaders)
            .method("resetShaders", &Engine::resetShaders)
            .method("toggleShadersForHUD", &Engine::toggleShadersForHUD)
            .method("isInFullScreen", &Engine::isInFullScreen)
            .method("toggleFullscreen", &Engine::toggleFullscreen)
            .staticField("SCALE", &SCALE)
            .staticField("IMG_BASE", &IMG_BASE)
            .staticConst("STEP_SIZE", STEP_SIZE)
            .staticConst("MS_PER_SEC", MS_PER_SEC)
            .staticConst("ITERATIONS", ITERATIONS)
            .staticField("physicsScale", &physicsScale)
            .staticField("timeScale", &timeScale)
            .staticField("elapsedTime", &elapsedTime)
            .staticField("paused", &paused)
            .staticField("started", &started)
            .staticField("NO_PHYSICS", &NO_PHYSICS)
            .staticField("DEBUG_DRAW", &DEBUG_DRAW)
            .staticField("cameraX", &cameraX)
            .staticField("cameraY", &cameraY)
            .staticField("screenScaleX", &screenScaleX)
            .staticField("screenScaleY", &screenScaleY)
            .staticField("originalScaleX", &originalScaleX)
            .staticField("originalScaleY", &originalScaleY)
            .staticField("screenOffsetX", &screenOffsetX)
            .staticField("screenOffsetY", &screenOffsetY)
            .staticField("screenWidth", &screenWidth)
            .staticField("screenHeight", &screenHeight)
            .staticField("screenWidthHalf", &screenWidthHalf)
            .staticField("screenHeightHalf", &screenHeightHalf)
            .staticField("sceneWidth", &sceneWidth)
            .staticField("sceneHeight", &sceneHeight)
            .staticField("paddingLeft", &paddingLeft)
            .staticField("paddingRight", &paddingRight)
            .staticField("paddingTop", &paddingTop)
            .staticField("paddingBottom", &paddingBottom)
            .staticConst("INTERNAL_SHIFT", INTERNAL_SHIFT)
            .staticConst("INTERNAL_CTRL", INTERNAL_CTRL)
            .staticField("landscape", &landscape)
            .staticField("isStandardIOS", &isStandardIOS)
            .staticField("isExtendedIOS", &isExtendedIOS)
            .staticField("isIPhone6", &isIPhone6)
            .staticField("isIPhone6Plus", &isIPhone6Plus)
            .staticField("isTabletIOS", &isTabletIOS)
            .staticField("checkedWideScreen", &checkedWideScreen)
            .staticField("debug", &debug)
            .staticField("debugDraw", &debugDraw)
            .staticField("DOODAD", &DOODAD)
            .staticField("ngID", &ngID)
            .staticField("ngKey", &ngKey)
            .staticField("movieClip", &movieClip)
            .staticMethod("toPhysicalUnits", &Engine::toPhysicalUnits)
            .staticMethod("toPixelUnits", &Engine::toPixelUnits)
            .build();
    return info;
}

} // namespace brisane
