// By-name access to the engine, the actor and the script base: every field,
// operation and static the classes declare is reachable by its name, fields
// read and written back, operations read as functions. The name lists are
// the classes' declared ones.

#include <gtest/gtest.h>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/Script.h"
#include "engine/models/Region.h"
#include "models/ActorFixture.h"
#include "framework/rt/NativeRef.h"

using namespace brisane;

namespace {

using Names = std::vector<std::string>;

// Compared as a whole with the class's own field list in the first test, so both the order and the
// number of names matter. A field added to the class must be added here at the same position, or
// that comparison fails even though the by-name reads still pass.
const Names engineFields = {
    "zoomMultiplier", "isHUDZoomable", "world", "gravityX", "gravityY", "physicalWidth", "physicalHeight", "leave",
    "enter", "sceneToEnter", "shakeTimer", "shakeIntensity", "isShaking", "scene", "camera", "channels", "tasks",
    "regions", "terrainRegions", "joints", "defaultGroup", "root", "colorLayer", "master", "hudLayer",
    "transitionBitmapLayer", "transitionLayer", "debugLayer", "g", "groups", "reverseGroups", "allActors", "nextID",
    "actorsPerLayer", "hudActors", "actorsOfType", "recycledActorsOfType", "actorsToCreateInNextScene", "layers",
    "layersByName", "interactiveLayers", "backgroundLayers", "dynamicTiles", "animatedTiles", "topLayer",
    "bottomLayer", "middleLayer", "layersToDraw", "tileUpdated", "loadedAtlases", "atlasesToLoad",
    "atlasesToUnload", "actorsToCreate", "gameAttributes", "behaviors", "lastTime", "acc", "mx", "my",
    "collisionPairs", "disableCollisionList", "keyPollOccurred", "whenKeyPressedListeners", "hasKeyPressedListeners",
    "whenAnyKeyPressedListeners", "whenAnyKeyReleasedListeners", "whenAnyGamepadPressedListeners",
    "whenAnyGamepadReleasedListeners", "whenTypeGroupCreatedListeners", "whenTypeGroupDiesListeners",
    "typeGroupPositionListeners", "collisionListeners", "soundListeners", "whenUpdatedListeners",
    "whenDrawingListeners", "whenMousePressedListeners", "whenMouseReleasedListeners", "whenMouseMovedListeners",
    "whenMouseDraggedListeners", "whenPausedListeners", "whenSwipedListeners", "whenMTStartListeners",
    "whenMTDragListeners", "whenMTEndListeners", "whenFocusChangedListeners", "nativeListeners", "shader",
    "shaderLayer", "shaders", "isFullScreen", "stats"};

// Checked in one direction: each name here must be found on the class, but an operation that is
// absent from the list goes unnoticed. The order is free, so a new operation can be added
// anywhere.
const Names engineOperations = {
    "onKeyDown", "isInFullScreen", "toggleFullscreen", "addShader", "clearShaders", "toggleShadersForHUD",
    "resetShaders", "begin", "loadScene", "initPhysics", "loadActors", "loadDeferredActors", "initActorScripts",
    "loadCamera", "loadRegions", "loadTerrainRegions", "loadJoints", "loadTerrain", "initLayers",
    "setColorBackground", "optimizePool", "cleanup", "switchScene", "enterScene", "isTransitioning",
    "isTransitioningOut", "createActorInNextScene", "createActor", "removeActor", "removeActorFromLayer",
    "moveActorToLayer", "recycleActor", "getRecycledActorOfType", "getRecycledActorOfTypeOnLayer",
    "createActorOfType", "getTopLayer", "getBottomLayer", "getMiddleLayer", "update", "onUpdate", "postUpdate",
    "onFocus", "onFocusLost", "focusChanged", "handleCollision", "soundFinished", "addTask", "removeTask",
    "shakeScreen", "stopShakingScreen", "cameraFollow", "moveCamera", "setZoom", "pause", "unpause", "isPaused",
    "draw", "getValue", "setValue", "say", "shout", "getActor", "getActorsOfType", "getRecycledActorsOfType",
    "addHUDActor", "removeHUDActor", "getLayer", "moveToLayer", "sendToBack", "sendBackward", "bringToFront",
    "bringForward", "getNumberOfActorsWithinLayer", "getNumberOfLayers", "getOrderOfLayer", "moveLayerToOrder",
    "getNextLayerID", "insertLayer", "removeLayer", "refreshLayers", "getPhysicalWidth", "getPhysicalHeight",
    "enableGlobalSleeping", "disableGlobalSleeping", "getGroup", "getGroupByName", "nextJointID", "addJoint",
    "getJoint", "destroyJoint", "createStickJoint", "createCustomStickJoint", "createHingeJoint",
    "createSlidingJoint", "createRegion", "createBoxRegion", "createCircularRegion", "addRegion", "removeRegion",
    "getRegion", "getRegions", "nextRegionID", "isInRegion", "createTerrainRegion", "createBoxTerrainRegion",
    "createCircularTerrainRegion", "addTerrainRegion", "removeTerrainRegion", "getTerrainRegion",
    "getTerrainRegions", "nextTerrainRegionID", "setGameAttribute", "getGameAttribute", "setOffscreenTolerance",
    "setScrollFactor"};

// Statics that hold a value; the constants among them are left out of the write test.
const Names engineStatics = {
    "engine", "events", "stage", "SCALE", "IMG_BASE", "physicsScale", "timeScale", "elapsedTime", "paused",
    "started", "NO_PHYSICS", "DEBUG_DRAW", "debugDrawer", "cameraX", "cameraY", "screenScaleX", "screenScaleY",
    "originalScaleX", "originalScaleY", "screenOffsetX", "screenOffsetY", "screenWidth", "screenHeight",
    "screenWidthHalf", "screenHeightHalf", "sceneWidth", "sceneHeight", "paddingLeft", "paddingRight",
    "paddingTop", "paddingBottom", "landscape", "isStandardIOS", "isExtendedIOS", "isIPhone6", "isIPhone6Plus",
    "isTabletIOS", "checkedWideScreen", "debug", "debugDraw", "DOODAD", "ngID", "ngKey", "movieClip"};
// Looked up for presence alone. They must not move into engineStatics, whose names are written as
// well as read.
const Names engineConstants = {"STEP_SIZE", "MS_PER_SEC", "ITERATIONS", "INTERNAL_SHIFT", "INTERNAL_CTRL"};
// Functions held as statics. The first test looks for their entries without calling them;
// vToPhysicalUnits is called by name in the last test, which checks its result.
const Names engineStaticOperations = {"toPhysicalUnits", "toPixelUnits", "vToPhysicalUnits", "vToPixelUnits",
                                      "initBehaviors", "invokeListeners", "invokeListeners2", "invokeListeners3",
                                      "invokeListeners4", "invokeListeners5", "invokeListeners6"};

// Unlike the engine's list, this one is not compared with the class's own field names, so its
// order is free and a field left out here goes untested. The names include links to other objects,
// such as engine and body, so the write-back has to accept object values as well as plain numbers
// and flags.
const Names actorFields = {
    "engine", "createTime", "ID", "groupID", "layerID", "typeID", "type", "groupsToCollideWith", "recycled",
    "paused", "isRegion", "isTerrainRegion", "isTerrain", "destroyed", "drawActor", "isHUD", "alwaysSimulate",
    "isCamera", "killLeaveScreen", "physicsMode", "autoScale", "dead", "dying", "fixedRotation", "ignoreGravity",
    "defaultGravity", "collidable", "solid", "resetOrigin", "originX", "originY", "realX", "realY", "realAngle",
    "realScaleX", "realScaleY", "lastX", "lastY", "lastAngle", "lastScale", "colX", "colY", "xSpeed", "ySpeed",
    "rSpeed", "continuousCollision", "tweenLoc", "tweenAngle", "activeAngleTweens", "activePositionTweens",
    "cacheWidth", "cacheHeight", "currAnimation", "currAnimationName", "animationMap", "backupAnimationMap",
    "animsBackedUp", "tint", "sprite", "shapeMap", "originMap", "defaultAnim", "currOrigin", "currOffset",
    "transformObj", "transformPoint", "transformMatrix", "updateMatrix", "drawMatrix", "label", "attachedImages",
    "smoothMove", "firstMove", "snapOnSet", "drawX", "drawY", "moveMultiplier", "moveXDistance", "moveYDistance",
    "minMove", "maxMove", "behaviors", "registry", "allListeners", "allListenerReferences", "whenCreatedListeners",
    "whenUpdatedListeners", "whenDrawingListeners", "whenKilledListeners", "mouseOverListeners",
    "positionListeners", "collisionListeners", "positionListenerCount", "collisionListenerCount", "mouseState",
    "lastScreenState", "lastSceneState", "isOnScreenCache", "body", "bodyDef", "md", "bodyScale",
    "handlesCollisions", "contacts", "regionContacts", "collisions", "dummy", "zero", "contactCount",
    "collisionsCount", "HITBOX", "_mask", "colMask", "_x", "_y", "_moveX", "_moveY", "_point", "simpleCollisions",
    "collidedList", "listChecked", "shape"};

// These names are looked up twice, once in the class's method table and once as a read on a live
// actor. None is called by that check, so a destructive one such as die or destroy can stand in
// the list.
const Names actorOperations = {
    "destroy", "resetListeners", "addAnim", "initScripts", "initFromBody", "initBody", "addAnimation",
    "getAnimation", "setAnimation", "switchToDefaultAnimation", "isAnimationPlaying", "getCurrentFrame",
    "setCurrentFrame", "getNumFrames", "switchAnimation", "removeAttachedImages", "update", "innerUpdate",
    "internalUpdate", "updateDrawingMatrix", "updateTweenProperties", "scaleBody", "checkScreenState",
    "handleCollisions", "addContact", "removeContact", "addRegionContact", "removeRegionContact", "getID",
    "getName", "getGroupID", "getLayerID", "getLayerName", "getLayerOrder", "getType", "isPausable", "isPaused",
    "pause", "unpause", "getGroup", "getIsRegion", "getIsTerrainRegion", "moveToLayer", "bringToFront",
    "bringForward", "sendToBack", "sendBackward", "moveToBottom", "moveToTop", "moveDown", "moveUp", "getZIndex",
    "setZIndex", "enableSmoothMotion", "getX", "getY", "getXCenter", "getYCenter", "getScreenX", "getScreenY",
    "setX", "setY", "follow", "followWithOffset", "setOriginPoint", "getXVelocity", "getYVelocity",
    "setXVelocity", "setYVelocity", "setVelocity", "accelerateX", "accelerateY", "accelerate", "getAngle",
    "getAngleInDegrees", "setAngle", "rotate", "getAngularVelocity", "setAngularVelocity",
    "changeAngularVelocity", "push", "pushInDirection", "applyImpulse", "applyImpulseInDirection", "applyTorque",
    "getWidth", "getHeight", "getPhysicsWidth", "getPhysicsHeight", "getBody", "enableRotation",
    "disableRotation", "setIgnoreGravity", "ignoresGravity", "getFriction", "getBounciness", "getMass",
    "getAngularMass", "getLinearDamping", "getAngularDamping", "setFriction", "setBounciness", "setMass",
    "setAngularMass", "setLinearDamping", "setAngularDamping", "isMouseOver", "isMouseHover", "isMouseDown",
    "isMousePressed", "isMouseReleased", "cancelTweens", "fadeTo", "growTo", "spinTo", "moveTo", "spinBy",
    "moveBy", "onTweenAngleComplete", "onTweenPositionComplete", "drawImage", "getCurrentImage",
    "enableActorDrawing", "disableActorDrawing", "drawsImage", "setFilter", "clearFilters", "setBlendMode",
    "resetBlendMode", "addBehavior", "hasBehavior", "enableBehavior", "disableBehavior", "isBehaviorEnabled",
    "enableAllBehaviors", "getValue", "setValue", "shout", "say", "setActorValue", "getActorValue",
    "hasActorValue", "registerListener", "removeAllListeners", "anchorToScreen", "unanchorFromScreen",
    "isAnchoredToScreen", "makeAlwaysSimulate", "makeSometimesSimulate", "alwaysSimulates", "die", "isDying",
    "isAlive", "isOnScreen", "isInScene", "getLastCollidedActor", "killSelfAfterLeavingScreen",
    "addRectangularShape", "addCircularShape", "addVertex", "addPolygonalShape", "getLastCreatedFixture",
    "setLocation", "get_shape", "set_shape", "collide", "collideTypes", "collideWith", "collideInto",
    "clearCollisionInfoList", "clearCollidedList", "addCollision", "alreadyCollided", "resetReal", "adjustByWidth",
    "adjustByHeight", "getAllCollisionInfo", "moveActorBy", "moveActorTo", "moveActorTowards", "moveCollideX",
    "moveCollideY", "fillCollisionInfo", "handleCollisionsSimple"};
// Values and functions stand together here, so the list is checked for presence alone and does not
// go through the read and write-back helper. createBox is also called by name in the last test.
const Names actorStatics = {"GROUP_OFFSET", "lastCollided", "manifold", "createBox", "actuateUnloadForTarget",
                            "scaleShape"};

// Looked up on a SceneScript instance, while the statics below are looked up on Script itself. The
// fields must therefore be reachable through the class info that a SceneScript reports.
const Names scriptFields = {"wrapper", "propertyChangeListeners", "equalityPairs", "checkProperties", "nameMap",
                            "scriptInit"};
const Names scriptOperations = {
    "toInternalName", "forwardMessage", "clearListeners", "internalGetGroup", "init", "addMobileKeyboardListener",
    "addMobileAdListener", "addGameCenterListener", "addWhenCreatedListener", "addWhenKilledListener",
    "addWhenUpdatedListener", "addWhenDrawingListener", "addActorEntersRegionListener",
    "addActorExitsRegionListener", "addActorPositionListener", "addActorTypeGroupPositionListener",
    "addSwipeListener", "addMultiTouchStartListener", "addMultiTouchMoveListener", "addMultiTouchEndListener",
    "addKeyStateListener", "addAnyKeyPressedListener", "addAnyKeyReleasedListener", "addAnyGamepadPressedListener",
    "addAnyGamepadReleasedListener", "addMousePressedListener", "addMouseReleasedListener",
    "addMouseMovedListener", "addMouseDraggedListener", "addMouseOverActorListener", "addPropertyChangeListener",
    "propertyChanged", "addCollisionListener", "addSceneCollisionListener", "addWhenTypeGroupCreatedListener",
    "addWhenTypeGroupKilledListener", "addSoundListener", "addFocusChangeListener", "addPauseListener",
    "disableThisBehavior", "tweenNumber"};
// Each of these is first written back with the value it already holds. The script test then gives
// three of them new values, FRONT, CHANNELS and lastCreatedRegion, and calls resetStatics before
// it ends.
const Names scriptStatics = {"engine", "FRONT", "MIDDLE", "BACK", "CHANNELS", "lastCreatedActor",
                             "lastCreatedJoint", "lastCreatedRegion", "lastCreatedTerrainRegion", "mpx", "mpy",
                             "mrx", "mry", "dummyVec", "drawData", "ma", "dummyRect", "dummyPoint"};

// The helpers take a plain fw::Object or a ClassInfo, so the same loops serve the engine, an actor
// and a script. They return void because the ASSERT macros inside them leave the function with a
// bare return.
class ByName : public brisane::test::ActorTest {
protected:
    // Every field reads, and takes back by name what it gave.
    void readAndWriteBack(const std::shared_ptr<fw::Object>& o, const Names& names)
    {
        for (const std::string& n : names) {
            // The loop reports failures from the same few lines whichever name is being tried. The
            // scoped trace adds the name to the message, without which a failure could not be tied
            // to its field.
            SCOPED_TRACE(n);
            // An unknown name reads as null instead of throwing, as the engine test shows with
            // noSuchName, so a misspelt name would pass the read below. This lookup is what
            // catches it. A failure ends the loop, leaving later names unchecked, but the calling
            // test goes on.
            ASSERT_NE(o->classInfo().findField(n), nullptr);
            // Declared outside the macro because EXPECT_NO_THROW wraps its statement in a scope of
            // its own, and the write below needs the value. If the read throws, v stays
            // default-constructed and that is what gets written.
            fw::Dynamic v;
            EXPECT_NO_THROW(v = fw::getField(o, n));
            // The check is that the setter accepts the type the getter produced. The field is not
            // read again, so a setter that quietly drops the value would not be noticed here.
            EXPECT_NO_THROW(fw::setField(o, n, v));
        }
    }
    // Uses EXPECT throughout, so one missing operation does not hide the next; a single run
    // reports the whole set of missing names.
    void operationsRead(const std::shared_ptr<fw::Object>& o, const Names& names)
    {
        for (const std::string& n : names) {
            SCOPED_TRACE(n);
            EXPECT_NE(o->classInfo().findMethod(n), nullptr);
            // The method table and the read on the instance are separate paths, and a name can be
            // present in one and absent from the other. Reading yields a function value, which is
            // not called.
            EXPECT_TRUE(fw::getField(o, n).isFunction());
        }
    }
    // Statics read; those that hold a value take back what they gave.
    void staticsReadAndWriteBack(const fw::ClassInfo& ci, const Names& names)
    {
        for (const std::string& n : names) {
            SCOPED_TRACE(n);
            const fw::StaticInfo* s = ci.findStatic(n);
            ASSERT_NE(s, nullptr);
            // Both accessors are tested before the next line calls them. A list passed to this
            // helper may therefore hold only statics that have a getter and a setter; the first
            // one without them ends the loop.
            ASSERT_TRUE(s->get && s->set);
            // The static receives the value it already has, so the round trip is meant to leave
            // this shared state as it was for the code that follows.
            EXPECT_NO_THROW(s->set(s->get()));
        }
    }
};

} // namespace

TEST_F(ByName, EngineFieldsOperationsAndStatics)
{
    // Emptied before the round trip, so the channels field is read and written back as a list
    // without elements.
    engine->channels.clear();
    readAndWriteBack(engine, engineFields);
    EXPECT_EQ(Engine::staticClassInfo().fieldNames(), engineFields); // listed in declaration order
    operationsRead(engine, engineOperations);
    staticsReadAndWriteBack(Engine::staticClassInfo(), engineStatics);
    // The list holds pointers so that the two vectors are not copied. No scoped trace is active in
    // this loop, which is why the name is streamed into the message.
    for (const Names* list : {&engineConstants, &engineStaticOperations})
        for (const std::string& n : *list) EXPECT_NE(Engine::staticClassInfo().findStatic(n), nullptr) << n;
    // Reading an unknown name gives null and does not throw. A caller who needs to tell a null
    // field from a missing one has to ask the class info.
    EXPECT_TRUE(fw::getField(engine, "noSuchName").isNull());
    // Here the static is reached by the class's registered name as a string. Comparing pointers
    // shows that the registry hands back the running engine itself, not a copy.
    EXPECT_EQ(fw::Registry::get().getStatic("com.brisane.Engine", "engine").as<Engine>(), engine);
}

// The fields are read and written on an actor made by the fixture, so values set up during its
// creation pass through the setters too.
TEST_F(ByName, ActorFieldsOperationsAndStatics)
{
    auto a = makeActor(1, 3, 4);
    readAndWriteBack(a, actorFields);
    operationsRead(a, actorOperations);
    for (const std::string& n : actorStatics) EXPECT_NE(Actor::staticClassInfo().findStatic(n), nullptr) << n;
}

TEST_F(ByName, ScriptFieldsOperationsAndStatics)
{
    // Built directly, with no init call before the reads, so the fields must be readable and
    // writable on a freshly constructed script.
    auto s = std::make_shared<SceneScript>();
    readAndWriteBack(s, scriptFields);
    operationsRead(s, scriptOperations);
    const fw::ClassInfo& ci = Script::staticClassInfo();
    staticsReadAndWriteBack(ci, scriptStatics);

    // The layer positions and the channel count are scripts' to change.
    const char* cls = "com.brisane.behavior.Script";
    // Written through the class info and then read as a plain C++ static, which shows that both
    // names share one variable. CHANNELS is checked the other way, through the registry, and must
    // give 16.
    ci.findStatic("FRONT")->set(5);
    ci.findStatic("CHANNELS")->set(16);
    EXPECT_EQ(Script::FRONT, 5);
    EXPECT_EQ(fw::Registry::get().getStatic(cls, "CHANNELS").asInt(), 16);
    // An empty Dynamic written to a static that holds an object must clear it to a null pointer
    // rather than be refused.
    ci.findStatic("lastCreatedRegion")->set(fw::Dynamic());
    EXPECT_EQ(Script::lastCreatedRegion, nullptr);
    // Statics outlive the test, so the 5 and 16 set above would remain for later tests in the same
    // process. The two checks that follow also pin the defaults, 0 for FRONT and 32 for CHANNELS.
    Script::resetStatics();
    EXPECT_EQ(Script::FRONT, 0);
    EXPECT_EQ(Script::CHANNELS, 32);
}

// Goes beyond looking names up and calls them, to check how arguments and results convert: script
// objects, native handles, nulls and lists.
TEST_F(ByName, OperationsTakeTheirDefaultsAndNativeValues)
{
    const fw::ClassInfo& ci = Engine::staticClassInfo();
    // A vector by name is an object {x, y}, scaled in place and handed back.
    fw::Dynamic v = fw::newAnon({{"x", 30.0}, {"y", -20.0}});
    const fw::Dynamic args[] = {v};
    fw::Dynamic back = ci.findStatic("vToPhysicalUnits")->call(args);
    // Identity is compared, not content: the call must return the very object it was given. The
    // next checks read v instead of back, so they prove the change was made in place, with 30
    // becoming 3 and -20 becoming -2.
    EXPECT_EQ(back.identity(), v.identity());
    EXPECT_DOUBLE_EQ(v.field("x").toFloat(), 3);
    EXPECT_DOUBLE_EQ(v.field("y").toFloat(), -2);

    // A box shape made by name is a handle that createRegion takes back.
    const fw::Dynamic size[] = {20, 10};
    fw::Dynamic box = Actor::staticClassInfo().findStatic("createBox")->call(size);
    // An ASSERT, because the typed reads below need a native handle to work on.
    ASSERT_TRUE(box.tryAs<fw::NativeRef>());
    // The handle is asked for as b2Shape, the general shape type, so the caller need not know
    // which concrete shape createBox made.
    EXPECT_NE(fw::NativeRef::get<b2Shape>(box), nullptr);
    EXPECT_THROW(fw::NativeRef::get<b2Body>(box), fw::ScriptError); // another kind: "Invalid Cast"

    // Joints need bodies and a world: without them the creators give null.
    const fw::Dynamic none[] = {fw::Dynamic(), fw::Dynamic()};
    // Two empty values stand for the bodies. The call by name must turn them into null bodies and
    // return null, not throw.
    EXPECT_TRUE(fw::callMethod(engine, "createStickJoint", none).isNull());
    // This test has made no joint, so the number 3 matches nothing and the lookup gives null.
    EXPECT_TRUE(fw::callMethod(engine, "getJoint", std::vector<fw::Dynamic>{3}).isNull());

    // The engine's lists by name.
    auto type = makeType(40);
    // The actor is created by a direct C++ call and then looked for by name, so the lists seen
    // from scripts must reflect changes made in native code.
    auto actor = engine->createActorOfType(type, 0, 0, 0);
    fw::Dynamic list = fw::callMethod(engine, "getActorsOfType", std::vector<fw::Dynamic>{fw::Dynamic(type)});
    ASSERT_TRUE(list.isArray());
    // Guards the index on the next line. The size of exactly one also shows that the list holds no
    // actor besides the one just created.
    ASSERT_EQ(list.asArray()->size(), 1u);
    EXPECT_EQ((*list.asArray())[0].as<Actor>(), actor);
    // allActors is read as a map with integer keys, the key being the actor's own ID, so the entry
    // must lead back to the same actor.
    EXPECT_EQ(fw::getField(engine, "allActors").asIntMap()->get(actor->ID).as<Actor>(), actor);
}
