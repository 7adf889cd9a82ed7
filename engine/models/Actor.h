#pragma once
// The engine's game object. Everything that moves, animates, collides or
// carries behaviours in a scene is an actor, and so are regions, terrain
// regions, the camera and the invisible carriers of tile-collision grids.
//
// An actor is at once
//   - a display object (it is a framework sprite: position, rotation, name,
//     visibility, children; its current animation is one of its children),
//   - a physics object: a Box2D body in physics mode 0, a simple collision
//     mask in mode 1, neither in mode 2,
//   - a script host: a behaviour manager, named values and listener lists.
//
// Make actors with Actor::create (or the engine's createActor /
// createActorOfType, which also register them). The engine owns the actors
// of a scene; an actor refers back to its engine with a raw pointer. A stale
// handle to a dead actor stays valid memory with isAlive() false.
//
// Units: positions and sizes are game pixels; the body works in physics
// units (pixels / Engine::physicsScale); angles are degrees on the actor and
// radians on the body.
//
// Operations are split over several sources by concern: Actor.cpp
// (construction, statics, by-name table), ActorAnimation.cpp (animations,
// drawing, tweens), ActorLife.cpp (behaviours, values, listeners, end of
// life), ActorMotion.cpp (position, motion, body properties, accessors),
// ActorStep.cpp (the per-step update, drawing matrix, screen state, layer
// order), ActorCollision.cpp (contacts, collision records, simple-mode
// tests), ActorSimpleMoves.cpp (moves of the simple collision mode).

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/models/ContactTable.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2FixtureDef.h"
#include "framework/display/Matrix.h"
#include "framework/display/Point.h"
#include "framework/display/Sprite.h"
#include "framework/rt/Dynamic.h"
#include "framework/rt/IntMultiMap.h"

class b2Contact;
class b2World;
class b2Fixture;
class b2PolygonShape;
class b2Shape;

namespace fw {
class BitmapData;
class DisplayObject;
}

namespace brisane {

class ActorType;
class AngleHolder;
class Behavior;
class BehaviorManager;
class Collision;
class Engine;
class G;
class Group;
namespace fonts {
class Label;
}
class Mask;
class Masklist;
class SheetAnimation;
class Sprite;

class Actor : public fw::Sprite {
    FW_CLASS_INFO
public:
    using PhysicsShape = std::shared_ptr<b2Shape>;

    // The collision shape given at creation: none, a number (both count as
    // none: the actor gets a box of its size), an integer (handed to body
    // creation unchanged, which makes no fixture of it), one physics shape,
    // a list of physics shapes (terrain) or a simple collision mask.
    using ShapeArg =
        std::variant<std::monostate, double, int, PhysicsShape, std::vector<PhysicsShape>, std::shared_ptr<Mask>>;

    // The creation arguments, in the order of the dotted-name constructor.
    struct Args {
        Engine* engine = nullptr;
        int32_t ID = 0;
        int32_t groupID = 0;
        double x = 0;              // physics units; pixels when a sprite is given
        double y = 0;
        int32_t layerID = 0;
        double width = 32;         // pixels: default box, region hitbox, mask-only bounds
        double height = 32;
        std::shared_ptr<brisane::Sprite> sprite;
        fw::StringMapPtr behaviorValues; // behaviour ID text -> BehaviorInstance; null: the type's
        std::shared_ptr<ActorType> actorType;
        std::shared_ptr<B2BodyDef> bodyDef; // a ready body definition (mode 0)
        bool isSensor = false;
        bool isStationary = false;
        bool isKinematic = false;
        bool canRotate = false;
        ShapeArg shape;
        int32_t typeID = 0;
        bool autoScale = true;
        bool ignoreGravity = false;
        int32_t physicsMode = 0;
    };

    // The collision shapes of one animation handed to addAnim: its fixture
    // definitions (used in physics mode) and its hitboxes (simple modes).
    struct ShapeList {
        std::vector<B2FixtureDef> fixtures;
        std::vector<std::shared_ptr<Mask>> masks;
    };

    // What shapeMap keeps per animation: the fixture definitions of mode 0,
    // or the mask list of modes 1 and 2.
    struct AnimationShapes {
        std::vector<B2FixtureDef> fixtures;
        std::shared_ptr<Masklist> masks;
    };

    // ---- statics ------------------------------------------------------------
    static constexpr int32_t GROUP_OFFSET = 1000000; // group keys apart from type keys
    static std::shared_ptr<Actor> lastCollided;      // other actor of the record reported last
    static b2WorldManifold manifold;                 // shared by handleCollisions

    // A box polygon of a full width and height in pixels, centred on the origin.
    static std::shared_ptr<b2PolygonShape> createBox(double width, double height);
    // Forgets a target in the tweening kit.
    static void actuateUnloadForTarget(const void* target);
    // Scales a circle's radius, or a polygon's vertices about `centre`, by `factor`.
    static void scaleShape(b2Shape& shape, const b2Vec2& centre, double factor);
    // Resets lastCollided (tests, scene clean-up).
    static void resetStatics();

    // Creates an actor and runs its construction.
    static std::shared_ptr<Actor> create(const Args& args);
    // Allocation only; create() or a derived class's creation runs construct().
    Actor() = default;
    ~Actor() override;

    // ---- fields (declaration order) ----------------------------------------
    // The fields the engine's step reads for every actor come first, from a
    // cache line of their own, in six lines: flags, counts and the engine;
    // the lists, label and animation; the move's collision state; then the
    // position, speed and change-check numbers (three lines).
    alignas(64) bool paused = false;
    bool isCamera = false;
    bool dying = false;
    bool dead = false;
    bool destroyed = false;
    bool isHUD = false;         // anchored to the screen
    bool alwaysSimulate = false;
    bool ignoreGravity = false;
    bool fixedRotation = false; // without a body: never turns
    bool autoScale = true;      // scale changes rescale the body
    bool updateMatrix = true;
    bool recycled = false;      // resting in a pool
    bool killLeaveScreen = false;
    bool isOnScreenCache = false;
    int32_t physicsMode = 0;    // 0 body, 1 simple masks, 2 no collision
    int32_t positionListenerCount = 0, collisionListenerCount = 0;
    int32_t activeAngleTweens = 0, activePositionTweens = 0;
    int32_t collisionsCount = 0;
    int32_t listChecked = 0;
    int32_t groupID = 0;        // with a body, the body's group is authoritative
    int32_t typeID = 0;
    Engine* engine = nullptr;   // the engine that owns the actor
    fw::ArrayPtr mouseOverListeners;
    fw::ArrayPtr whenUpdatedListeners;
    std::shared_ptr<fonts::Label> label; // follows the actor's transparency
    std::shared_ptr<SheetAnimation> currAnimation; // the animation on display, or null
    fw::Dynamic groupsToCollideWith; // the game model's groups that groupID collides with, or null
    std::vector<std::shared_ptr<Actor>> collidedList; // actors hit during the current move
    double realX = 0, realY = 0; // position of the origin point
    double xSpeed = 0, ySpeed = 0; // without a body, physics units per second
    double colX = 0, colY = 0;   // top-left of the collision box
    double lastX = -1000, lastY = -1000; // previous step, for change detection
    double lastAngle = 0;
    double rSpeed = 0;           // without a body, degrees per second
    double realAngle = 0;        // degrees
    double realScaleX = 1, realScaleY = 1;
    fw::Point lastScale{1, 1};
    double cacheWidth = 0, cacheHeight = 0; // size in pixels
    fw::Point currOffset;        // origin relative to the frame centre
    b2Body* body = nullptr;      // owned by the engine's world
    int32_t contactCount = 0;
    // The other fields.
    double createTime = 0;      // timer (ms) when last taken from a pool
    int32_t ID = 0;
    int32_t layerID = 0;
    std::shared_ptr<ActorType> type; // set when the actor is built from a sprite
    bool isRegion = false;
    bool isTerrainRegion = false;
    bool isTerrain = false;     // built around a simple collision mask given as its shape
    bool drawActor = true;      // the animations are shown
    bool defaultGravity = false; // ignoreGravity as created; restored on reuse
    bool collidable = true;
    bool solid = true;          // not a sensor
    bool resetOrigin = true;
    double originX = 0, originY = 0;
    bool continuousCollision = false;
    fw::Point tweenLoc;          // top-left corner that position tweens drive
    std::shared_ptr<AngleHolder> tweenAngle; // angle that angle tweens drive
    std::string currAnimationName;
    std::map<std::string, std::shared_ptr<fw::DisplayObject>> animationMap;
    std::map<std::string, std::shared_ptr<fw::BitmapData>> backupAnimationMap; // unfiltered frames
    bool animsBackedUp = false;
    bool tint = false;
    std::shared_ptr<brisane::Sprite> sprite; // the sprite resource (not the display base)
    std::map<std::string, AnimationShapes> shapeMap;
    std::map<std::string, b2Vec2> originMap;
    std::string defaultAnim;
    fw::Point currOrigin;        // origin of the current animation
    fw::DisplayObject* transformObj = nullptr; // the display object the drawing matrix is written to
    fw::Point transformPoint;
    fw::Matrix transformMatrix;  // the drawing matrix
    fw::Matrix drawMatrix;       // scratch of drawImage
    fw::ArrayPtr attachedImages;
    bool smoothMove = false;
    bool firstMove = false;
    bool snapOnSet = false;
    double drawX = 0, drawY = 0;
    double moveMultiplier = 0.33;
    double moveXDistance = 0, moveYDistance = 0;
    double minMove = 3;
    double maxMove = 99999;
    std::shared_ptr<BehaviorManager> behaviors;
    uint8_t metNoted = 0; // the Engine::Met kinds reported to Engine::metObserver
    fw::StringMapPtr registry;   // named values; null after destroy
    fw::IntMapPtr allListeners;  // index into allListenerReferences -> listeners recorded there
    fw::ArrayPtr allListenerReferences; // foreign lists the actor's scripts added listeners to
    fw::ArrayPtr whenCreatedListeners;
    fw::ArrayPtr whenDrawingListeners;
    fw::ArrayPtr whenKilledListeners;
    fw::ArrayPtr positionListeners;
    fw::ArrayPtr collisionListeners;
    int32_t mouseState = 0;
    bool lastScreenState = false, lastSceneState = false;
    bool missingLayerTraced = false; // the mouse test reported that the layer is gone
    std::shared_ptr<B2BodyDef> bodyDef;
    std::optional<b2MassData> md;
    std::optional<fw::Point> bodyScale; // (1, 1) for bodies made from a body definition
    bool handlesCollisions = true;
    std::shared_ptr<ContactTable<b2Contact*>> contacts;
    std::shared_ptr<ContactTable<b2Contact*>> regionContacts;
    std::shared_ptr<ContactTable<std::shared_ptr<Collision>>> collisions;
    b2Vec2 dummy{0, 0};
    b2Vec2 zero{0, 0};
    std::shared_ptr<Mask> HITBOX;
    std::shared_ptr<Mask> _mask; // the mask in use; the property `shape`
    std::shared_ptr<Mask> colMask; // the other actor's mask last hit
    double _x = 0, _y = 0;       // position saved during a simple collision test
    double _moveX = 0, _moveY = 0;
    fw::Point* _point = nullptr; // shared scratch point
    std::shared_ptr<fw::IntMultiMap<std::shared_ptr<Collision>>> simpleCollisions;

    // ---- operations, in slot order -----------------------------------------

    // Releases the actor for good (once): body, tweens, tables, listeners, behaviours.
    virtual void destroy();
    // Empties the actor's own listener lists (not whenCreatedListeners) and its records.
    virtual void resetListeners();
    // Builds an animation, its shapes and its origin under `animName`. Without
    // an image (or with an empty one) a 16 x 16 placeholder frame is used.
    virtual void addAnim(int32_t animID, const std::string& animName, std::shared_ptr<fw::BitmapData> imgData,
                         int32_t frameCount = 1, int32_t frameWidth = 0, int32_t frameHeight = 0,
                         int32_t framesAcross = 1, int32_t framesDown = 1, double originX = 0, double originY = 0,
                         const std::vector<int>& durations = {}, bool looping = true,
                         const ShapeList* shapes = nullptr);
    // Starts the behaviours and runs the created-listeners (not in mode 2).
    virtual void initScripts();
    virtual void initFromBody(const std::shared_ptr<B2BodyDef>& bodyDef);
    virtual void initBody(int32_t groupID, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
                          const ShapeArg& shape);
    virtual void addAnimation(const std::string& name, const std::shared_ptr<fw::DisplayObject>& animation);
    virtual std::string getAnimation();
    virtual void setAnimation(const std::string& name);
    virtual void switchToDefaultAnimation();
    virtual bool isAnimationPlaying();
    virtual int32_t getCurrentFrame();
    virtual void setCurrentFrame(int32_t frame);
    virtual int32_t getNumFrames();
    virtual void switchAnimation(const std::string& name);
    virtual void removeAttachedImages();
    // A step outside the engine's loop: innerUpdate(elapsed, true).
    virtual void update(double elapsed);
    virtual void innerUpdate(double elapsed, bool hudCheck);
    virtual void internalUpdate(double elapsed, bool animate) final;
    virtual void updateDrawingMatrix();
    virtual void updateTweenProperties() final;
    virtual void scaleBody(double scaleX, double scaleY);
    virtual void checkScreenState();
    virtual void handleCollisions();
    virtual void addContact(b2Contact* contact);
    virtual void removeContact(b2Contact* contact);
    virtual void addRegionContact(b2Contact* contact);
    virtual void removeRegionContact(b2Contact* contact);
    virtual int32_t getID();
    virtual std::string getName(); // the display name ("Unknown" until named)
    virtual int32_t getGroupID();
    virtual int32_t getLayerID();
    virtual std::string getLayerName();
    virtual int32_t getLayerOrder();
    virtual std::shared_ptr<ActorType> getType();
    virtual bool isPausable();
    virtual bool isPaused();
    virtual void pause();
    virtual void unpause();
    virtual std::shared_ptr<Group> getGroup();
    virtual bool getIsRegion();
    virtual bool getIsTerrainRegion();
    // Layer `reference` is an ID written as text (kind 0) or a layer name.
    virtual void moveToLayer(int32_t referenceKind, const std::string& reference);
    virtual void bringToFront();
    virtual void bringForward();
    virtual void sendToBack();
    virtual void sendBackward();
    virtual void moveToBottom();
    virtual void moveToTop();
    virtual void moveDown();
    virtual void moveUp();
    virtual int32_t getZIndex();
    virtual void setZIndex(int32_t index);
    virtual void enableSmoothMotion();
    // Top-left corner; rounded (floor(v + 0.5)) unless `round` is false.
    virtual double getX(bool round = true);
    virtual double getY(bool round = true);
    virtual double getXCenter();
    virtual double getYCenter();
    virtual double getScreenX();
    virtual double getScreenY();
    // Moves the top-left corner to x (y); `resetSpeed` stops a body,
    // `noCollision` moves a simple-collision actor without testing.
    virtual void setX(double x, bool resetSpeed = false, bool noCollision = false);
    virtual void setY(double y, bool resetSpeed = false, bool noCollision = false);
    virtual void follow(Actor* other);
    virtual void followWithOffset(Actor* other, int32_t offsetX, int32_t offsetY);
    virtual void setOriginPoint(int32_t x, int32_t y);
    virtual double getXVelocity();
    virtual double getYVelocity();
    virtual void setXVelocity(double vx);
    virtual void setYVelocity(double vy);
    virtual void setVelocity(double direction, double speed); // direction in degrees
    virtual void accelerateX(double dx);
    virtual void accelerateY(double dy);
    virtual void accelerate(double direction, double speed);
    virtual double getAngle();          // radians
    virtual double getAngleInDegrees();
    virtual void setAngle(double angle, bool inRadians = true);
    virtual void rotate(double angle, bool inRadians = true);
    virtual double getAngularVelocity(); // radians per second
    virtual void setAngularVelocity(double omega);
    virtual void changeAngularVelocity(double omega);
    virtual void push(double dirX, double dirY, double magnitude);
    virtual void pushInDirection(double direction, double magnitude);
    virtual void applyImpulse(double dirX, double dirY, double strength);
    virtual void applyImpulseInDirection(double angle, double strength);
    virtual void applyTorque(double torque);
    virtual double getWidth();
    virtual double getHeight();
    virtual double getPhysicsWidth();
    virtual double getPhysicsHeight();
    virtual b2Body* getBody();
    virtual void enableRotation();
    virtual void disableRotation();
    virtual void setIgnoreGravity(bool flag);
    virtual bool ignoresGravity();
    virtual double getFriction();
    virtual double getBounciness();
    virtual double getMass();
    virtual double getAngularMass();
    virtual double getLinearDamping();
    virtual double getAngularDamping();
    virtual void setFriction(double value);
    virtual void setBounciness(double value);
    virtual void setMass(double value);
    virtual void setAngularMass(double value);
    virtual void setLinearDamping(double value);
    virtual void setAngularDamping(double value);
    virtual bool isMouseOver();
    virtual bool isMouseHover();
    virtual bool isMouseDown();
    virtual bool isMousePressed();
    virtual bool isMouseReleased();
    virtual void cancelTweens();
    // Tweens (durations in seconds; a null easing is linear).
    virtual void fadeTo(double value, double duration = 1, const fw::Dynamic& easing = {});
    virtual void growTo(double scaleX = 1, double scaleY = 1, double duration = 1, const fw::Dynamic& easing = {});
    virtual void spinTo(double angle, double duration = 1, const fw::Dynamic& easing = {});
    virtual void moveTo(double x, double y, double duration = 1, const fw::Dynamic& easing = {});
    virtual void spinBy(double angle, double duration = 1, const fw::Dynamic& easing = {});
    virtual void moveBy(double dx, double dy, double duration = 1, const fw::Dynamic& easing = {});
    virtual void onTweenAngleComplete();
    virtual void onTweenPositionComplete();
    virtual void drawImage(G& g);
    virtual std::shared_ptr<fw::BitmapData> getCurrentImage();
    virtual void enableActorDrawing();
    virtual void disableActorDrawing();
    virtual bool drawsImage();
    virtual void setFilter(const fw::ArrayPtr& filters);
    virtual void clearFilters();
    virtual void setBlendMode(const fw::Dynamic& mode);
    virtual void resetBlendMode();
    virtual void addBehavior(const std::shared_ptr<Behavior>& behavior);
    virtual bool hasBehavior(const std::string& name);
    virtual void enableBehavior(const std::string& name);
    virtual void disableBehavior(const std::string& name);
    virtual bool isBehaviorEnabled(const std::string& name);
    virtual void enableAllBehaviors();
    virtual fw::Dynamic getValue(const std::string& behaviorName, const std::string& attributeName);
    // The attribute by display name or field name; announced under the field name.
    virtual void setValue(const std::string& behaviorName, const std::string& attributeName, const fw::Dynamic& value);
    virtual fw::Dynamic shout(const std::string& message, const fw::ArrayPtr& args);
    virtual fw::Dynamic say(const std::string& behaviorName, const std::string& message, const fw::ArrayPtr& args);
    virtual void setActorValue(const std::string& name, const fw::Dynamic& value);
    virtual fw::Dynamic getActorValue(const std::string& name);
    virtual fw::Dynamic hasActorValue(const std::string& name);
    // Records a listener added to a list that is not the actor's own, so that
    // removeAllListeners takes it out again.
    virtual void registerListener(const fw::ArrayPtr& list, const fw::Dynamic& listener);
    virtual void removeAllListeners();
    virtual void anchorToScreen();
    virtual void unanchorFromScreen();
    virtual bool isAnchoredToScreen();
    virtual void makeAlwaysSimulate(bool alterBody = true);
    virtual void makeSometimesSimulate(bool alterBody = true);
    virtual bool alwaysSimulates();
    // Marks the actor dying and runs its kill listeners; the engine removes it.
    virtual void die();
    virtual bool isDying();
    virtual bool isAlive();
    virtual bool isOnScreen();
    virtual bool isInScene();
    virtual std::shared_ptr<Actor> getLastCollidedActor();
    virtual void killSelfAfterLeavingScreen();
    virtual void addRectangularShape(double x, double y, double width, double height);
    virtual void addCircularShape(double x, double y, double radius);
    virtual void addVertex(std::vector<b2Vec2>& vertices, double x, double y);
    virtual void addPolygonalShape(const std::vector<b2Vec2>& vertices);
    virtual b2Fixture* getLastCreatedFixture();
    virtual void setLocation(double x, double y);
    virtual std::shared_ptr<Mask> get_shape();
    virtual std::shared_ptr<Mask> set_shape(const std::shared_ptr<Mask>& mask);
    virtual std::shared_ptr<Actor> collide(int32_t groupID, double x, double y);
    virtual std::shared_ptr<Actor> collideTypes(const fw::Dynamic& types, double x, double y);
    virtual std::shared_ptr<Actor> collideWith(const std::shared_ptr<Actor>& other, double x, double y);
    virtual void collideInto(int32_t groupID, double x, double y, std::vector<std::shared_ptr<Actor>>& list);
    virtual void clearCollisionInfoList() final;
    virtual void clearCollidedList() final;
    virtual std::shared_ptr<Collision> addCollision(const std::shared_ptr<Collision>& record);
    virtual int32_t alreadyCollided(const Mask* maskA, const Mask* maskB);
    // Sets the origin position and refreshes the collision box (inline: every step calls it).
    virtual void resetReal(double x, double y) final;
    virtual double adjustByWidth(bool right);
    virtual double adjustByHeight(bool bottom);
    virtual std::shared_ptr<Collision> getAllCollisionInfo(double dx, double dy);
    // Moves by (dx, dy); `groups` names the groups to stop against (null: a free move).
    virtual void moveActorBy(double dx, double dy, const fw::Dynamic& groups, bool sweep = false) final;
    virtual void moveActorTo(double x, double y, const fw::Dynamic& groups, bool sweep = false);
    virtual void moveActorTowards(double x, double y, double distance, const fw::Dynamic& groups, bool sweep = false);
    virtual void moveCollideX(const std::shared_ptr<Collision>& record, double d);
    virtual void moveCollideY(const std::shared_ptr<Collision>& record, double d);
    virtual void fillCollisionInfo(const std::shared_ptr<Collision>& record, const std::shared_ptr<Actor>& other,
                                   double dx, double dy);
    virtual void handleCollisionsSimple();

    // "[Actor <ID>,<name>]", or "Unknown Actor <ID>" without a name.
    virtual std::string toString();

protected:
    // Which construction a derived class asks for: regions are sensors that
    // cannot rotate (with a hitbox of their size when there is no physics),
    // terrain regions cannot rotate.
    enum class Kind { Actor, Region, Terrain };
    // Runs the actor's construction on a freshly allocated object.
    void construct(const Args& args, Kind kind = Kind::Actor);

private:
    std::shared_ptr<Actor> self();
    static double floorOf(double v);
    // The body of internalUpdate, inlined into the engine's step.
    void step(double elapsed, bool animate);
    // True when the step has nothing to do but move a body-less actor (its
    // move settles its own collisions) and run its animation clock: no
    // listener, tween or label.
    bool isQuiet() const;
    // The step with listeners, collisions, tweens and the rest (kept out of
    // line, so that the quiet path stays a short leaf).
    [[gnu::noinline]] void fullStep(double elapsed);
    // The motion of modes 1 and 2, and the change check of every mode.
    void move(double elapsed);
    void noteChange();
    // The mouse-over state and its listeners (only with mouse listeners).
    void updateMouseState();
    // The engine's Box2D world, or null when there is none (no physics yet).
    b2World* physicsWorld() const;
    // Helpers of the drawing matrix and of the animation switch.
    void applyTransform();
    void redrawUntinted(SheetAnimation& anim);
    // The animation switch's fixture rebuild: touching contacts ended, the
    // tables renewed, the fixtures made anew from `shapes` moved by (cx, cy)
    // pixels, regions still overlapped told again.
    void rebuildFixtures(const std::vector<B2FixtureDef>& shapes, const b2Vec2& origin, double cx, double cy);
};

// std::floor without a library call, which the step would otherwise make
// twice per actor; the same result for every double (2^52 and beyond are
// whole already; -0 stays -0).
inline double Actor::floorOf(double v)
{
    if (!(std::fabs(v) < 4503599627370496.0)) return v; // whole, infinite or NaN
    const double t = double(static_cast<int64_t>(v));    // toward zero
    if (t == v) return v;
    return t > v ? t - 1 : t;
}

inline void Actor::resetReal(double px, double py)
{
    realX = px;
    realY = py;
    colX = realX - floorOf(cacheWidth * 0.5) - currOffset.x;
    colY = realY - floorOf(cacheHeight * 0.5) - currOffset.y;
}

} // namespace brisane
