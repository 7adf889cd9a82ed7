// Post-processing shaders and the full-screen switch.

#include <cmath>

#include "engine/Config.h"
#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/graphics/shaders/PostProcess.h"
#include "framework/display/KeyboardEvent.h"
#include "framework/display/Sprite.h"
#include "framework/display/Stage.h"
#include "framework/rt/Trace.h"
#include "framework/system/Screen.h"

namespace brisane {

namespace {
// Gives null for an entry that is not an object or not a PostProcess, so callers must test the
// result. The index is not checked and must be below the list's size.
std::shared_ptr<PostProcess> postProcessAt(const fw::ArrayPtr& list, size_t i)
{
    const fw::Dynamic& d = (*list)[i];
    return d.isObject() ? std::dynamic_pointer_cast<PostProcess>(d.asObject()) : nullptr;
}
} // namespace

void Engine::addShader(const std::shared_ptr<PostProcess>& shader, bool addToDisplay)
{
    if (!shader) return;
    // Only a shader whose renderTo is 0 displaces others, and only if the list already holds one
    // like it. The whole list is then cleared, including entries with another renderTo.
    if (shaders && shader->renderTo == 0) {
        for (size_t i = 0; i < shaders->size(); ++i) {
            auto p = postProcessAt(shaders, i);
            if (p && p->renderTo == 0) {
                fw::trace(fw::Pos{"Engine", 575}, "Enabling a shader over an existing shader. Clearing existing shader first.");
                clearShaders();
                // clearShaders has just replaced the list being walked, so the loop must end here.
                break;
            }
        }
    }
    // With addToDisplay false the shader still joins the list, so resetShaders rebuilds it.
    if (addToDisplay && shaderLayer) shaderLayer->addChild(shader);
    if (!shaders) shaders = fw::newArray();
    shaders->push_back(fw::Dynamic(std::static_pointer_cast<fw::Object>(shader)));
}

void Engine::clearShaders()
{
    if (shaderLayer) shaderLayer->removeChildren();
    shaders = fw::newArray();
}

void Engine::resetShaders()
{
    if (!shaders) return;
    for (size_t i = 0; i < shaders->size(); ++i)
        if (auto p = postProcessAt(shaders, i)) p->rebuild();
}

// Swaps the two layers' places under root, so a second call restores the order. Nothing happens
// unless both are direct children of root.
void Engine::toggleShadersForHUD()
{
    if (!shaderLayer || !hudLayer || !root) return;
    if (shaderLayer->parent() != root.get() || hudLayer->parent() != root.get()) return;
    root->swapChildren(shaderLayer, hudLayer);
}

bool Engine::isInFullScreen()
{
    fw::Stage* s = stage ? stage : (root ? root->stage() : nullptr);
    return s && s->displayState() == fw::StageDisplayState::FULL_SCREEN_INTERACTIVE;
}

void Engine::toggleFullscreen(bool forceWindowed)
{
    fw::Stage* s = stage ? stage : (root ? root->stage() : nullptr);
    // Pretending to be in full screen makes the toggle below always end in the window, even if it
    // was there already.
    if (forceWindowed) isFullScreen = true;
    const bool toWindow = isFullScreen;
    isFullScreen = !toWindow;
    if (s) s->setDisplayState(toWindow ? fw::StageDisplayState::NORMAL : fw::StageDisplayState::FULL_SCREEN_INTERACTIVE);
    if (root) {
        if (toWindow) {
            root->scaleX = root->scaleY = Config::getFloat("gameScale");
            root->x = root->y = 0;
        } else {
            root->scaleX = root->scaleY = 1;
            root->initScreen(true);
        }
        screenScaleX = originalScaleX = root->scaleX;
        screenScaleY = originalScaleY = root->scaleY;
        screenOffsetX = int(root->x);
        screenOffsetY = int(root->y);
    }
    if (stats) {
        // These locals hide the engine's static screenWidth and screenHeight, which keep their
        // values.
        double screenWidth = 0, screenHeight = 0;
        fw::Screen::resolution(screenWidth, screenHeight);
        const double right = toWindow ? std::trunc(Config::getInt("stageWidth") * Config::getFloat("gameScale"))
                                      : std::trunc(screenWidth);
        // Places the statistics against the right edge: a stage width of 640 at scale 1.5 gives
        // 960, so a 70 wide display goes to 890.
        stats->x = right - stats->width();
        stats->y = 0;
    }
    // Runs last, so the shaders are rebuilt under the new display state and scale.
    resetShaders();
}

void Engine::onKeyDown(fw::Event* event)
{
    auto* key = dynamic_cast<fw::KeyboardEvent*>(event);
    // This key only ever leads to the window, never into full screen.
    if (key && key->keyCode == 27) toggleFullscreen(true);
}

void Engine::drawShaders()
{
    if (!shaders || shaders->empty()) return;
    // Only the first entry is asked to capture.
    if (auto first = postProcessAt(shaders, 0)) first->capture();
}

} // namespace brisane
