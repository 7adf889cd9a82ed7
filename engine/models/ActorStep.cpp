// Actor: the per-step update, the drawing matrix, screen state, pausing,
// simulation and screen anchoring, identity and layer order.

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/Config.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/graphics/fonts/Label.h"
#include "engine/input/Input.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/AngleHolder.h"
#include "engine/models/Group.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/physics/B2Body.h"
#include "framework/display/DisplayObjectContainer.h"
#include "framework/rt/Trace.h"
#include "framework/tween/Actuate.h"

namespace brisane {

namespace {
// Angles are held in degrees. These convert where radians are needed: the trigonometry, the matrix
// rotation and the angle Box2D reports.
constexpr double kDegToRad = 0.01745329251994278;
constexpr double kRadToDeg = 57.29577951308402;

// True when the engine's table has a non-null entry under either key.
inline bool hasEntry(const fw::IntMapPtr& table, int32_t typeKey, int32_t groupKey)
{
    // A missing or empty table ends the test before either key is looked up.
    if (!table || table->size() == 0) return false;
    return !table->get(typeKey).isNull() || !table->get(groupKey).isNull();
}
} // namespace

// ---- the step ----------------------------------------------------------------------

void Actor::update(double elapsed) { innerUpdate(elapsed, true); }

// With hudCheck set, anchored and always simulated actors are turned away. The engine holds both
// kinds through addHUDActor, so stepping them takes a call that passes false.
void Actor::innerUpdate(double elapsed, bool hudCheck)
{
    if (paused || isCamera || dying || dead || destroyed) return;
    if (hudCheck && (isHUD || alwaysSimulate)) return;

    // The short path must give the same result as fullStep would. Anything added to fullStep
    // therefore needs a matching test in isQuiet, or quiet actors will miss it.
    if (isQuiet()) {
        // Only the motion and the animation clock; nothing else can run.
        move(elapsed);
        if (currAnimation) currAnimation->update(elapsed);
        return;
    }
    fullStep(elapsed);
}

// The order matters. Mode 0 delivers its collisions before the position is read from the body.
// Mode 1 delivers them after the step, because its records are made while moveActorBy walks.
// Update listeners and the screen check come last and see the new position.
void Actor::fullStep(double elapsed)
{
    if (mouseOverListeners && !mouseOverListeners->empty()) updateMouseState();

    // Actors without collision or position listeners anywhere skip the
    // collision records and the screen state. Only modes 0 and 1 deliver
    // collisions, so mode 2 never looks.
    const int32_t groupKey = groupID + GROUP_OFFSET;
    // Both flags are taken after the mouse listeners and before any collision or update listener
    // runs. If none existed at this point, one added by those handlers is first served on the next
    // step.
    const bool collisionListenersExist =
        physicsMode < 2 &&
        (collisionListenerCount > 0 || (engine && hasEntry(engine->collisionListeners, typeID, groupKey)));
    const bool positionListenersExist =
        positionListenerCount > 0 || (engine && hasEntry(engine->typeGroupPositionListeners, typeID, groupKey));

    if (physicsMode == 0 && collisionListenersExist) handleCollisions();
    step(elapsed, true);
    if (physicsMode == 1 && collisionListenersExist) handleCollisionsSimple();
    if (physicsMode < 2 && whenUpdatedListeners && !whenUpdatedListeners->empty())
        Engine::invokeListeners2(whenUpdatedListeners, elapsed);
    // While nobody listens, the remembered states are not refreshed here. The first check after a
    // listener appears compares against whatever the last check left.
    if (positionListenersExist) checkScreenState();
    if (label) label->setAlpha(alpha);
}

// Turns the pointer test into a state: 1 on entering, 2 while over, 3 pressed, 4 held, 5 released,
// -1 on leaving, then 0. A click might run 1, 2, 3, 4, 5, 2, -1, 0. Listeners are called on each
// full step, including those where the state stays 0.
void Actor::updateMouseState()
{
    const bool over = isMouseOver();
    if (over) {
        // The entering step reports 1 whatever the buttons do, so a press in that same step is not
        // reported as 3.
        if (mouseState < 1) {
            mouseState = 1;
        } else {
            mouseState = 2;
            if (Input::mousePressed) mouseState = 3;
            else if (Input::mouseDown) mouseState = 4;
            // Tested last so that a release wins over a press or a hold seen in the same step.
            if (Input::mouseReleased) mouseState = 5;
        }
    } else if (mouseState > 0) {
        mouseState = -1;
    } else if (mouseState == -1) {
        mouseState = 0;
    }
    Engine::invokeListeners2(mouseOverListeners, mouseState);
}

// Steps without the checks of innerUpdate and without any listeners; only the pause test inside
// step still applies.
void Actor::internalUpdate(double elapsed, bool animate) { step(elapsed, animate); }

// True only when fullStep would do no more than move and animate. Mode 0 never qualifies, since
// its position must be read from the body, and a label disqualifies an actor because its alpha is
// copied on each step.
inline bool Actor::isQuiet() const
{
    // Conservative: an engine table with any entry sends the actor down the
    // full path, which looks up its own keys.
    auto empty = [](const fw::IntMapPtr& table) { return !table || table->size() == 0; };
    if (physicsMode == 0 || positionListenerCount > 0 || activePositionTweens > 0 || activeAngleTweens > 0 || label)
        return false;
    if (mouseOverListeners && !mouseOverListeners->empty()) return false;
    if (physicsMode < 2 &&
        (collisionListenerCount > 0 || (whenUpdatedListeners && !whenUpdatedListeners->empty())))
        return false;
    if (!engine) return true;
    return empty(engine->typeGroupPositionListeners) && (physicsMode >= 2 || empty(engine->collisionListeners));
}

// Speed is changed by gravity first and then used for the displacement, so gravity already counts
// in the same step. With elapsed 20, a gravityY of 50 adds 1 to ySpeed, and a speed of 5 moves the
// actor 1 pixel.
inline void Actor::move(double elapsed)
{
    if (physicsMode == 1 && !ignoreGravity && !isHUD && engine) {
        xSpeed += engine->gravityX * elapsed * 0.001;
        ySpeed += engine->gravityY * elapsed * 0.001;
    }
    if (xSpeed != 0 || ySpeed != 0) {
        const double dx = xSpeed * elapsed * 0.01, dy = ySpeed * elapsed * 0.01;
        // Besides having no groups to collide with, the actor must have no records or collided
        // list left from earlier. Those have to be cleared, which moveActorBy does.
        if (groupsToCollideWith.isNull() && collisionsCount <= 0 && collidedList.empty() && listChecked == 0) {
            // The free move of moveActorBy with nothing to clear: its
            // collision box refresh supersedes the one before the move.
            if (dx != 0 || dy != 0) {
                realX += dx;
                realY += dy;
            }
            resetReal(realX, realY);
        } else {
            // The box is brought to the starting position before the walk probes from it. This
            // also covers a displacement of zero, on which moveActorBy returns at once without a
            // refresh.
            resetReal(realX, realY);
            moveActorBy(dx, dy, groupsToCollideWith, false);
        }
    }
    if (rSpeed != 0) realAngle += elapsed * rSpeed * 0.001;
    // Runs after the spin is applied, so a fixed actor loses both this step's turn and any angle
    // set from elsewhere.
    if (fixedRotation) {
        realAngle = 0;
        rSpeed = 0;
    }
    noteChange();
}

// Compares position, angle and scale exactly with those of the previous step. It only ever raises
// updateMatrix and never lowers it, so a request made elsewhere survives a step without motion.
inline void Actor::noteChange()
{
    if (lastX != realX || lastY != realY || lastAngle != realAngle || lastScale.x != realScaleX ||
        lastScale.y != realScaleY)
        updateMatrix = true;
    lastX = realX;
    lastY = realY;
    lastAngle = realAngle;
    lastScale = {realScaleX, realScaleY};
}

// In mode 0 the body is the authority: its position, scaled to pixels, and its angle, turned to
// degrees, overwrite the actor's. Without a body the old values stay. The other modes compute
// their own motion in move.
inline void Actor::step(double elapsed, bool animate)
{
    if (paused) return;
    if (physicsMode == 0) {
        if (body) {
            const b2Vec2 p = body->GetPosition();
            realX = p.x * Engine::physicsScale;
            realY = p.y * Engine::physicsScale;
            resetReal(realX, realY);
            realAngle = body->GetAngle() * kRadToDeg;
        }
        noteChange();
    } else {
        move(elapsed);
    }
    if (animate && currAnimation) currAnimation->update(elapsed);
    // Only running tweens, or a body whose shapes may follow the scale, give
    // the tweens anything to apply.
    if (activePositionTweens > 0 || activeAngleTweens > 0 || (physicsMode == 0 && autoScale && body))
        updateTweenProperties();
}

// Picks the position to draw, then builds the matrix around the origin. The drawn position may
// trail the real one when smoothing is on; collision and logic keep using realX and realY.
void Actor::updateDrawingMatrix()
{
    if (paused) return;
    if (smoothMove) {
        // The first smoothed drawing starts at the real position; otherwise the actor would glide
        // in from wherever drawX and drawY happened to be.
        if (!firstMove) {
            drawX = realX;
            drawY = realY;
            firstMove = true;
        }
        auto smooth = [this](double real, double& drawn, double& distance) {
            const double d = real - drawn;
            distance = d;
            // With a multiplier of 0.5, minMove 1 and maxMove 100, a gap of 10 closes by 5, a gap
            // of 1.5 by the minimum of 1, and a gap of 0.5 at once. A gap of 200 is jumped whole.
            // The minimum step keeps the approach from slowing down endlessly.
            const double m = moveMultiplier, lo = minMove, hi = maxMove;
            if (d > lo) {
                if (m * d > lo) drawn = d > hi ? real : drawn + m * d;
                else drawn += lo;
            } else if (d < -lo) {
                if (m * d < -lo) drawn = d < -hi ? real : drawn + m * d;
                else drawn -= lo;
            } else {
                drawn = real;
            }
        };
        smooth(realX, drawX, moveXDistance);
        smooth(realY, drawY, moveYDistance);
    } else if (physicsMode == 0 && body) {
        drawX = body->GetPosition().x * Engine::physicsScale;
        drawY = body->GetPosition().y * Engine::physicsScale;
    } else {
        drawX = realX;
        drawY = realY;
    }

    const double s = Engine::SCALE;
    // The offset of the origin from the centre. It is taken out before scaling and rotating, so
    // that both act around the origin. At scale 1, a width of 32 and an origin of 20 give 4, a
    // shift of 4 to the left.
    transformPoint.x = currOrigin.x - cacheWidth * s * 0.5;
    transformPoint.y = currOrigin.y - cacheHeight * s * 0.5;
    transformMatrix = fw::Matrix{};
    transformMatrix.translate(-transformPoint.x * s, -transformPoint.y * s);
    transformMatrix.scale(realScaleX, realScaleY);
    if (realAngle != 0) transformMatrix.rotate(realAngle * kDegToRad);
    double dx = drawX, dy = drawY;
    if (Config::getBool("pixelsnap")) {
        // Rounds to the nearest whole unit with halves going up: 2.5 becomes 3 and -2.5 becomes
        // -2. This happens before the multiplication by the scale, so at scale 2 the result lands
        // on even pixels.
        dx = std::floor(dx + 0.5);
        dy = std::floor(dy + 0.5);
    }
    transformMatrix.translate(dx * s, dy * s);
    applyTransform();
}

void Actor::applyTransform()
{
    // The display object keeps position, scale and rotation; the drawing
    // matrix is scale, then rotation, then translation, which it reproduces.
    if (!transformObj) transformObj = this;
    transformObj->scaleX = realScaleX;
    transformObj->scaleY = realScaleY;
    transformObj->rotation = realAngle;
    // The matrix translation already includes the origin shift after scaling and rotation, so
    // drawX and drawY could not be used here.
    transformObj->x = transformMatrix.tx;
    transformObj->y = transformMatrix.ty;
}

// ---- screen and scene ------------------------------------------------------------------

bool Actor::isOnScreen()
{
    // An actor whose body is disabled counts as off screen wherever it is.
    if (physicsMode == 0 && body && !body->IsEnabled()) return false;
    // The camera offset runs opposite to the view: a cameraX of -200 at scale 2 puts the left edge
    // at 100. A single point is tested, not the actor's extent; the padding widens the area, and
    // the right and bottom edges are excluded.
    const double cx = -Engine::cameraX / Engine::SCALE, cy = -Engine::cameraY / Engine::SCALE;
    const double px = getX(true), py = getY(true);
    return px >= cx - Engine::paddingLeft && py >= cy - Engine::paddingTop &&
           px < Engine::screenWidth + cx + Engine::paddingRight && py < Engine::screenHeight + cy + Engine::paddingBottom;
}

bool Actor::isInScene()
{
    if (physicsMode == 0 && body && !body->IsEnabled()) return false;
    const double px = getX(true), py = getY(true);
    return px >= 0 && py >= 0 && px < Engine::sceneWidth && py < Engine::sceneHeight;
}

void Actor::checkScreenState()
{
    const bool onScreen = isOnScreen();
    // Being on screen implies being in the scene, so an actor in the padding beyond the scene's
    // edge has not left it yet.
    const bool inScene = onScreen || isInScene();
    const bool enteredScreen = onScreen && !lastScreenState;
    const bool exitedScreen = lastScreenState && !onScreen;
    const bool enteredScene = inScene && !lastSceneState;
    const bool exitedScene = lastSceneState && !inScene;
    if (positionListeners)
        Engine::invokeListeners5(positionListeners, enteredScreen, exitedScreen, enteredScene, exitedScene);
    if (engine && engine->typeGroupPositionListeners) {
        // The engine's listeners serve many actors and so receive this one as their first
        // argument. The group's list runs before the type's.
        const fw::Dynamic me(self());
        for (int32_t key : {groupID + GROUP_OFFSET, typeID}) {
            fw::Dynamic list = engine->typeGroupPositionListeners->get(key);
            if (list.isArray())
                Engine::invokeListeners6(list.asArray(), me, enteredScreen, exitedScreen, enteredScene, exitedScene);
        }
    }
    // Stored after all lists have run, so each of them is given the same transitions.
    lastScreenState = onScreen;
    lastSceneState = inScene;
}

// ---- life ----------------------------------------------------------------------------

bool Actor::isAlive() { return !dead && !dying && !recycled; }
bool Actor::isDying() { return dying; }
void Actor::killSelfAfterLeavingScreen() { killLeaveScreen = true; }

bool Actor::isPausable()
{
    // An actor whose type cannot be found is not pausable, which makes both pause and unpause do
    // nothing.
    auto t = getType();
    return t && t->pausable;
}

bool Actor::isPaused() { return paused; }

void Actor::pause()
{
    if (!isPausable()) return;
    // The tweens run on three separate targets: the actor, its angle holder and the address of
    // tweenLoc. Each has to be paused by itself, and unpause must name the same three or some
    // would stay frozen.
    fw::Actuate::pause(static_cast<const fw::Object*>(this));
    fw::Actuate::pause(static_cast<const fw::Object*>(tweenAngle.get()));
    fw::Actuate::pause(static_cast<const void*>(&tweenLoc));
    // This flag stops the updates, the step and the drawing matrix; the body is halted separately.
    paused = true;
    if (body) B2Body::setPaused(body, true);
}

void Actor::unpause()
{
    if (!isPausable()) return;
    fw::Actuate::resume(static_cast<const fw::Object*>(this));
    fw::Actuate::resume(static_cast<const fw::Object*>(tweenAngle.get()));
    fw::Actuate::resume(static_cast<const void*>(&tweenLoc));
    paused = false;
    if (body) B2Body::setPaused(body, false);
}

// ---- simulation and screen anchoring ------------------------------------------------

void Actor::makeAlwaysSimulate(bool alterBody)
{
    // Returning early when already set keeps the actor from being registered with the engine
    // twice.
    if (alwaysSimulate) return;
    if (physicsMode == 0 && alterBody && body) B2Body::setAlwaysActive(body, true);
    alwaysSimulate = true;
    if (engine) engine->addHUDActor(self());
}

void Actor::makeSometimesSimulate(bool alterBody)
{
    if (!alwaysSimulate) return;
    if (physicsMode == 0 && alterBody && body) B2Body::setAlwaysActive(body, false);
    alwaysSimulate = false;
    if (engine) engine->removeHUDActor(self());
}

bool Actor::alwaysSimulates() { return alwaysSimulate; }
bool Actor::isAnchoredToScreen() { return isHUD; }

void Actor::anchorToScreen()
{
    if (physicsMode == 0 && body) B2Body::setAlwaysActive(body, true);
    isHUD = true;
    if (engine) {
        auto me = self();
        // The actor leaves its layer before it joins the HUD layer. layerID is left as it is, so
        // that unanchorFromScreen knows where to put it back.
        engine->removeActorFromLayer(me, layerID);
        engine->addHUDActor(me);
        if (engine->hudLayer) engine->hudLayer->addChild(me);
    }
    updateMatrix = true;
}

void Actor::unanchorFromScreen()
{
    // The body falls back to what alwaysSimulate asks for, not simply to inactive, so an actor
    // made to simulate always keeps an active body.
    if (physicsMode == 0 && body) B2Body::setAlwaysActive(body, alwaysSimulate);
    isHUD = false;
    if (engine) {
        auto me = self();
        engine->removeHUDActor(me);
        // Removed only if the HUD layer really is the parent, since the actor may have been placed
        // in another container meanwhile.
        if (engine->hudLayer && parent() == engine->hudLayer.get()) engine->hudLayer->removeChild(me);
        engine->moveActorToLayer(me, layerID);
    }
    updateMatrix = true;
}

// ---- identity, group, type, layer ---------------------------------------------------

int32_t Actor::getID() { return ID; }

int32_t Actor::getGroupID()
{
    // A physics actor with a body answers from its body definition; all others answer from the
    // field.
    if (physicsMode == 0 && bodyDef && body) return bodyDef->groupID;
    return groupID;
}

int32_t Actor::getLayerID() { return layerID; }
bool Actor::getIsRegion() { return isRegion; }
bool Actor::getIsTerrainRegion() { return isTerrainRegion; }

std::shared_ptr<ActorType> Actor::getType()
{
    if (typeID == -1) return nullptr;
    // Without game data there are no resources to find.
    if (!Data::instance) return nullptr;
    // The cast yields null when the ID belongs to a resource of another kind.
    return std::dynamic_pointer_cast<ActorType>(Data::instance->getResource(typeID));
}

std::shared_ptr<Group> Actor::getGroup()
{
    if (!engine) return nullptr;
    return engine->getGroup(getGroupID());
}

std::string Actor::getLayerName()
{
    // The layer is looked up by its ID written as text. Without an engine or a layer the name is
    // empty.
    auto layer = engine ? engine->getLayer(0, std::to_string(layerID)) : nullptr;
    return layer ? layer->layerName : std::string();
}

int32_t Actor::getLayerOrder()
{
    auto layer = engine ? engine->getLayer(0, std::to_string(layerID)) : nullptr;
    // A missing layer also gives 0, so the result alone cannot tell it from a layer of order 0.
    return layer ? layer->order : 0;
}

// ---- layer order --------------------------------------------------------------------
// Moves across layers go through the engine and leave anchored actors alone;
// moves within the container act on whatever container holds the actor.

void Actor::moveToLayer(int32_t referenceKind, const std::string& reference)
{
    if (!isHUD && engine) engine->moveToLayer(self(), referenceKind, reference);
}

void Actor::bringToFront()
{
    if (!isHUD && engine) engine->bringToFront(self());
}

void Actor::bringForward()
{
    if (!isHUD && engine) engine->bringForward(self());
}

void Actor::sendToBack()
{
    if (!isHUD && engine) engine->sendToBack(self());
}

void Actor::sendBackward()
{
    if (!isHUD && engine) engine->sendBackward(self());
}

void Actor::moveToTop()
{
    if (auto* p = parent()) p->setChildIndex(self(), p->numChildren() - 1);
}

void Actor::moveToBottom()
{
    if (auto* p = parent()) p->setChildIndex(self(), 0);
}

void Actor::moveUp()
{
    auto* p = parent();
    if (!p) return;
    const int i = p->getChildIndex(this);
    // At the top already, nothing happens; the index does not wrap round.
    if (i < p->numChildren() - 1) p->setChildIndex(self(), i + 1);
}

void Actor::moveDown()
{
    auto* p = parent();
    if (!p) return;
    const int i = p->getChildIndex(this);
    if (i > 0) p->setChildIndex(self(), i - 1);
}

int32_t Actor::getZIndex()
{
    auto* p = parent();
    return p ? p->getChildIndex(this) : -1;
}

void Actor::setZIndex(int32_t index)
{
    auto* p = parent();
    if (!p) return;
    // Out of range values are clamped to the ends: among 3 children, 7 becomes 2 and -4 becomes 0.
    if (index > p->numChildren() - 1) index = p->numChildren() - 1;
    if (index < 0) index = 0;
    p->setChildIndex(self(), index);
}

// ---- mouse ------------------------------------------------------------------------------

bool Actor::isMouseOver()
{
    // Brings the pointer into the actor's coordinates, widens the box by the scale, and turns the
    // pointer back by the rotation so that an upright box can be tested.
    const double s = Engine::SCALE;
    double px, py;
    if (isHUD) {
        const double hx = engine && engine->hudLayer ? engine->hudLayer->x : 0;
        const double hy = engine && engine->hudLayer ? engine->hudLayer->y : 0;
        px = (Input::mouseX - hx) / s;
        py = (Input::mouseY - hy) / s;
    } else {
        // The layer's parallax decides how far the camera moved its actors.
        // A layer removed under the actor gives no mouse position: the test
        // fails (reported once until the actor is on a layer again).
        std::shared_ptr<RegularLayer> layer = engine ? engine->layers.get(layerID) : nullptr;
        if (!layer) {
            if (!missingLayerTraced)
                fw::trace(fw::Pos{"Actor", 2304}, "Mouse test skipped: layer " + std::to_string(layerID) + " of " +
                                                      toString() + " no longer exists");
            missingLayerTraced = true;
            return false;
        }
        missingLayerTraced = false;
        // With a scroll factor of 0.5, cameraX at -200 and scale 1, a pointer at 100 lies at 200
        // in the layer.
        px = (Input::mouseX - layer->scrollFactorX * Engine::cameraX) / s;
        py = (Input::mouseY - layer->scrollFactorY * Engine::cameraY) / s;
    }
    // Growth on each side, so the box stays centred: a width of 32 at scale 1.5 gives 8 per side
    // and 48 in all.
    const double ex = std::floor(cacheWidth * 0.5) * (scaleX - 1);
    const double ey = std::floor(cacheHeight * 0.5) * (scaleY - 1);
    // With an origin off the centre, the collision box is refreshed before its corner is read
    // below.
    if (physicsMode > 0 && (currOrigin.x != cacheWidth * 0.5 || currOrigin.y != cacheHeight * 0.5))
        resetReal(realX, realY);
    const double left = colX - ex, top = colY - ey;
    const double width = cacheWidth + 2 * ex, height = cacheHeight + 2 * ey;
    double qx = px, qy = py;
    if (rotation != 0) {
        const double cx = currOrigin.x * scaleX + left, cy = currOrigin.y * scaleY + top;
        const double a = rotation * kDegToRad, dx = px - cx, dy = py - cy;
        // Rotates the pointer backwards around the origin. At 90 degrees, a pointer 10 below the
        // origin is tested as one 10 to its right.
        qx = cx + std::cos(a) * dx + std::sin(a) * dy;
        qy = cy + std::cos(a) * dy - std::sin(a) * dx;
    }
    if (!isHUD || (engine && engine->isHUDZoomable))
        return left <= qx && top <= qy && qx < left + width && qy < top + height;
    // A HUD that does not zoom has its box divided by the zoom instead: at zoom 2, a box from 100
    // to 140 is tested from 50 to 70.
    const double z = engine ? engine->zoomMultiplier : 1;
    return left / z <= qx && top / z <= qy && qx < (left + width) / z && qy < (top + height) / z;
}

// The button flags are global, so each of these needs the position test as well.
bool Actor::isMouseHover() { return isMouseOver() && Input::mouseUp; }
bool Actor::isMouseDown() { return isMouseOver() && Input::mouseDown; }
bool Actor::isMousePressed() { return isMouseOver() && Input::mousePressed; }
bool Actor::isMouseReleased() { return isMouseOver() && Input::mouseReleased; }

} // namespace brisane
