// The engine's class statics and their reset for tests.

#include "engine/Engine.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/SoundChannel.h"
#include "engine/event/EventMaster.h"

namespace brisane {

// The running engine. shutdown and resetStatics both release it.
std::shared_ptr<Engine> Engine::engine;
std::shared_ptr<EventMaster> Engine::events = std::make_shared<EventMaster>();
// A plain pointer that owns nothing, set to null by shutdown because the window takes the stage
// with it.
fw::Stage* Engine::stage = nullptr;
double Engine::SCALE = 1;
std::string Engine::IMG_BASE;
// The starting values from here on are repeated in resetStatics, so a default changed in one place
// must be changed in the other.
double Engine::physicsScale = 10;
double Engine::timeScale = 1;
double Engine::elapsedTime = 0;
bool Engine::paused = false;
bool Engine::started = false;
bool Engine::NO_PHYSICS = false;
bool Engine::DEBUG_DRAW = false;
double Engine::cameraX = 0, Engine::cameraY = 0;
double Engine::screenScaleX = 0, Engine::screenScaleY = 0;
double Engine::originalScaleX = 0, Engine::originalScaleY = 0;
int Engine::screenOffsetX = 0, Engine::screenOffsetY = 0;
int Engine::screenWidth = 0, Engine::screenHeight = 0;
int Engine::screenWidthHalf = 0, Engine::screenHeightHalf = 0;
int Engine::sceneWidth = 0, Engine::sceneHeight = 0;
int Engine::paddingLeft = 0, Engine::paddingRight = 0, Engine::paddingTop = 0, Engine::paddingBottom = 0;
// These names are constant, so the reset leaves them alone. begin binds them to their key codes.
const std::string Engine::INTERNAL_SHIFT = "iSHIFT";
const std::string Engine::INTERNAL_CTRL = "iCTRL";
bool Engine::landscape = false;
bool Engine::isStandardIOS = false, Engine::isExtendedIOS = false, Engine::isIPhone6 = false,
     Engine::isIPhone6Plus = false, Engine::isTabletIOS = false;
bool Engine::checkedWideScreen = false;
bool Engine::debug = false, Engine::debugDraw = false;
std::string Engine::DOODAD;
fw::Dynamic Engine::ngID, Engine::ngKey, Engine::movieClip;
std::shared_ptr<PhysicsDebugDraw> Engine::debugDrawer;
// Optional hooks that resetStatics does not clear, so an installed function stays in place across
// a reset.
std::function<void()> Engine::inputUpdate;
std::function<void()> Engine::tweenFrameUpdate;

// Puts the statics back to their starting values so that one test does not see what another left
// behind. Unlike shutdown, it does not call cleanup on the engine or its transitions, it only
// drops the reference. The constants and the function hooks, makeFadeIn among them, keep their
// values.
void Engine::resetStatics()
{
    engine.reset();
    events = std::make_shared<EventMaster>();
    stage = nullptr;
    SCALE = 1;
    IMG_BASE.clear();
    physicsScale = 10;
    timeScale = 1;
    elapsedTime = 0;
    paused = started = NO_PHYSICS = DEBUG_DRAW = false;
    cameraX = cameraY = 0;
    screenScaleX = screenScaleY = originalScaleX = originalScaleY = 0;
    screenOffsetX = screenOffsetY = 0;
    screenWidth = screenHeight = screenWidthHalf = screenHeightHalf = 0;
    sceneWidth = sceneHeight = 0;
    paddingLeft = paddingRight = paddingTop = paddingBottom = 0;
    landscape = false;
    isStandardIOS = isExtendedIOS = isIPhone6 = isIPhone6Plus = isTabletIOS = false;
    checkedWideScreen = debug = debugDraw = false;
    debugDrawer.reset();
    DOODAD.clear();
    ngID = ngKey = movieClip = fw::Dynamic();
    // The sound channels keep statics of their own, which are reset along with these.
    SoundChannel::resetStatics();
}

} // namespace brisane

namespace brisane {
// Builds the opening transition. begin passes it 0.5 and does without a fade when it is empty.
std::function<std::shared_ptr<Transition>(double)> Engine::makeFadeIn;
} // namespace brisane
