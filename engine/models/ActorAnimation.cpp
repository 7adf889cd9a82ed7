// Actor: animations, drawing, filters and blend modes, tweens.

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Actor.h"
#include "engine/models/AngleHolder.h"
#include "engine/models/Collision.h"
#include "engine/models/Sprite.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/models/collision/Masklist.h"
#include "engine/physics/B2Body.h"
#include "engine/physics/B2Fixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/utils/Utils.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/tween/Actuate.h"

namespace brisane {

namespace {
constexpr double kDegToRad = 0.01745329251994278;

// The animations of the map that are exactly sheet animations.
template <class F> void forEachSheet(std::map<std::string, std::shared_ptr<fw::DisplayObject>>& map, F&& f)
{
    // Null entries are passed over, and so are classes derived from SheetAnimation: typeid
    // compares the dynamic type exactly, which is also what permits the static_cast.
    for (auto& [animName, anim] : map) {
        if (!anim) continue;
        fw::DisplayObject& shown = *anim;
        if (typeid(shown) == typeid(SheetAnimation)) f(animName, static_cast<SheetAnimation&>(shown));
    }
}

uint8_t clampChannel(double v) { return v > 254 ? 255 : v < 1 ? 0 : uint8_t(int(v)); }

// Whether switching between two animations' fixture lists must rebuild the
// body's fixtures: anything but one equal shape with the same sensor flag
// and group on both sides does.
bool shapesDiffer(const std::vector<B2FixtureDef>& a, const std::vector<B2FixtureDef>& b)
{
    // Two empty lists also count as different, so switching between two animations without
    // fixtures still goes through rebuildFixtures and renews the contact tables.
    if (a.size() != b.size() || a.size() > 1 || a.empty()) return true;
    const B2FixtureDef &x = a[0], &y = b[0];
    if (x.isSensor != y.isSensor || x.groupID != y.groupID) return true;
    // A definition without a shape equals only another one without a shape. This test must stay
    // ahead of the GetType calls, which dereference both pointers.
    if (!x.shape || !y.shape) return x.shape != y.shape;
    if (x.shape->GetType() != y.shape->GetType()) return true;
    if (x.shape->GetType() == b2Shape::e_polygon) {
        const auto& p = static_cast<const b2PolygonShape&>(*x.shape);
        const auto& q = static_cast<const b2PolygonShape&>(*y.shape);
        if (p.m_count != q.m_count) return true;
        // Vertices are compared exactly and in stored order, so the same polygon listed from
        // another starting vertex counts as different and costs a rebuild.
        for (int i = 0; i < p.m_count; ++i)
            if (p.m_vertices[i].x != q.m_vertices[i].x || p.m_vertices[i].y != q.m_vertices[i].y) return true;
    } else if (x.shape->GetType() == b2Shape::e_circle) {
        const auto& p = static_cast<const b2CircleShape&>(*x.shape);
        const auto& q = static_cast<const b2CircleShape&>(*y.shape);
        if (p.m_radius != q.m_radius || p.m_p.x != q.m_p.x || p.m_p.y != q.m_p.y) return true;
    }
    return false;
}

// Tells a region that an actor entered it (Region::addActor, by name).
void enterRegion(const std::shared_ptr<Actor>& region, const std::shared_ptr<Actor>& actor)
{
    // The call goes through the class information, so this code needs no Region type. A null
    // region, or a class without an addActor method, is ignored.
    if (!region || !region->classInfo().findMethod("addActor")) return;
    const fw::Dynamic args[] = {fw::Dynamic(actor)};
    fw::callMethod(region, "addActor", args);
}
} // namespace

// ---- building animations ---------------------------------------------------------------

void Actor::addAnim(int32_t animID, const std::string& animName, std::shared_ptr<fw::BitmapData> imgData,
                    int32_t frameCount, int32_t, int32_t, int32_t framesAcross, int32_t framesDown, double animOriginX,
                    double animOriginY, const std::vector<int>& durations, bool looping, const ShapeList* shapes)
{
    // Without a shape list, nothing is stored under this name and an entry from an earlier addAnim
    // stays. switchAnimation treats a missing entry as a difference and rebuilds the body's
    // fixtures.
    if (shapes) {
        AnimationShapes entry;
        std::vector<std::shared_ptr<Mask>> masks;
        if (physicsMode == 1) {
            for (const auto& m : shapes->masks) {
                if (auto* h = dynamic_cast<Hitbox*>(m.get())) {
                    // A hitbox is tied to one actor through assignTo, so this actor takes a clone
                    // and the hitbox in the caller's list keeps its own assignment. Other kinds of
                    // mask are stored as they are and stay shared with that list.
                    auto copy = h->clone();
                    copy->assignTo(this);
                    masks.push_back(copy);
                } else {
                    masks.push_back(m);
                }
            }
        } else if (physicsMode == 0) {
            entry.fixtures = shapes->fixtures;
        }
        // Mode 2 gets a mask list as well, but an empty one, since only mode 1 filled `masks`
        // above.
        if (physicsMode > 0) entry.masks = std::make_shared<Masklist>(masks, this);
        shapeMap[animName] = std::move(entry);
    }

    std::shared_ptr<SheetAnimation> anim;
    if (imgData && imgData->width() > 0 && imgData->height() > 0) {
        // A sheet declared with no columns or rows counts as one.
        const int32_t across = std::max(framesAcross, 1), down = std::max(framesDown, 1);
        // The frame size comes from the image and the grid; the frame size arguments are not read.
        // A 128 x 64 sheet with 4 columns and 2 rows gives frames of 32 x 32. The division drops
        // remainders: 100 pixels over 3 columns give 33 each.
        const int32_t frameW = imgData->width() / across, frameH = imgData->height() / down;
        auto sheet = SheetAnimation::makeSheet(imgData, frameCount, across, frameW, frameH);
        std::shared_ptr<Animation> clock;
        if (sprite) {
            // Only a sprite animation marked `sync` is passed on as the clock; for the others, and
            // for an actor without a sprite, the clock stays null.
            auto it = sprite->animations.find(animID);
            if (it != sprite->animations.end() && it->second && it->second->sync) clock = it->second;
        }
        anim = std::make_shared<SheetAnimation>(sheet, durations, frameW, frameH, looping, clock);
        anim->framesAcross = across;
    } else {
        auto image = std::make_shared<fw::BitmapData>(16, 16);
        auto sheet = SheetAnimation::makeSheet(image, 1, 1, 16, 16);
        anim = std::make_shared<SheetAnimation>(sheet, std::vector<int>{1000000}, 16, 16, false, nullptr);
        anim->framesAcross = 1;
    }
    animationMap[animName] = anim;
    // The origin is kept in pixels, measured from the frame's top-left corner; switchAnimation
    // turns it into an offset from the frame centre.
    originMap[animName] = b2Vec2(float(animOriginX), float(animOriginY));
}

void Actor::addAnimation(const std::string& animName, const std::shared_ptr<fw::DisplayObject>& animation)
{
    // No shapes or origin are stored with it. switchAnimation then assumes the origin (0, 0), and
    // it ignores an entry that is not a SheetAnimation.
    animationMap[animName] = animation;
}

std::string Actor::getAnimation() { return currAnimationName; }

void Actor::setAnimation(const std::string& animName) { switchAnimation(animName); }

void Actor::switchToDefaultAnimation()
{
    if (!sprite || sprite->animations.empty()) return;
    std::shared_ptr<Animation> anim;
    if (auto it = sprite->animations.find(sprite->defaultAnimation); it != sprite->animations.end())
        anim = it->second;
    // When the default ID is unknown or its entry is null, the first animation of the map stands
    // in.
    if (!anim) anim = sprite->animations.begin()->second;
    if (!anim) return;
    defaultAnim = anim->animName;
    switchAnimation(defaultAnim);
    // switchAnimation returns at once when this animation is already on display, so the rewind to
    // the first frame has to be asked for separately.
    setCurrentFrame(0);
}

// An actor without an animation counts as playing, so a caller waiting for this to turn false
// would wait for as long as there is none.
bool Actor::isAnimationPlaying() { return currAnimation ? !currAnimation->isFinished() : true; }
int32_t Actor::getCurrentFrame() { return currAnimation ? currAnimation->getCurrentFrame() : 0; }
int32_t Actor::getNumFrames() { return currAnimation ? currAnimation->getNumFrames() : 0; }

void Actor::setCurrentFrame(int32_t frame)
{
    if (currAnimation) currAnimation->setFrame(frame);
}

void Actor::switchAnimation(const std::string& animName)
{
    // Asking for the animation already on display does not restart it. An unknown name or an entry
    // of another class also leaves everything as it was, because all these checks come before the
    // first change.
    if (animName == currAnimationName) return;
    auto it = animationMap.find(animName);
    if (it == animationMap.end()) return;
    auto next = std::dynamic_pointer_cast<SheetAnimation>(it->second);
    if (!next) return;
    if (currAnimation && currAnimation->parent() == this) removeChild(currAnimation);

    bool differ = false;
    if (body && physicsMode == 0) {
        // The comparison needs the outgoing animation's name, so it must run before
        // currAnimationName is overwritten below. A missing entry on either side forces a rebuild.
        auto oldShapes = shapeMap.find(currAnimationName), newShapes = shapeMap.find(animName);
        differ = oldShapes == shapeMap.end() || newShapes == shapeMap.end() ||
                 shapesDiffer(oldShapes->second.fixtures, newShapes->second.fixtures);
    }

    currAnimationName = animName;
    currAnimation = next;
    addChild(currAnimation);

    const auto o = originMap.find(animName);
    const b2Vec2 origin = o != originMap.end() ? o->second : b2Vec2(0, 0);
    // This applies a pending body scale and running tweens while cacheWidth, cacheHeight and
    // currOffset still describe the outgoing animation; they change further down.
    if (physicsMode == 0) updateTweenProperties();
    // From the origin point to the frame centre: stored shapes are relative
    // to the centre, the body's position is the origin point.
    const double cx = currAnimation->width() / Engine::SCALE * 0.5 - origin.x;
    const double cy = currAnimation->height() / Engine::SCALE * 0.5 - origin.y;

    if (body && differ && physicsMode == 0) {
        rebuildFixtures(shapeMap[animName].fixtures, origin, cx, cy);
    } else if (physicsMode == 1) {
        // In mode 1 the animation's mask list becomes the actor's shape, and HITBOX follows
        // whatever set_shape left in _mask. Without a stored list the previous shape stays in use.
        if (auto s = shapeMap.find(animName); s != shapeMap.end() && s->second.masks) {
            set_shape(s->second.masks);
            HITBOX = _mask;
        }
    }
    // The frame size is divided by SCALE to give game pixels. The body's record keeps the same
    // size in physics units, so both must change together.
    cacheWidth = currAnimation->width() / Engine::SCALE;
    cacheHeight = currAnimation->height() / Engine::SCALE;
    if (body)
        if (B2Body* record = B2Body::of(body))
            record->size.Set(float(Engine::toPhysicalUnits(cacheWidth)), float(Engine::toPhysicalUnits(cacheHeight)));
    if (physicsMode == 0 && body) {
        realX = getX(false);
        realY = getY(false);
    }
    // The cast cuts the origin to whole pixels, so 10.7 arrives as 10, while cx and cy above used
    // the fraction.
    setOriginPoint(int32_t(origin.x), int32_t(origin.y));
    updateMatrix = true;
    // The SheetAnimation object stays in the map and is shown again on later switches, so it is
    // reset each time it comes on display.
    currAnimation->reset();
}

void Actor::rebuildFixtures(const std::vector<B2FixtureDef>& shapes, const b2Vec2& origin, double cx, double cy)
{
    b2World* world = body->GetWorld();
    // switchAnimation carries on after this return, so the new picture and size take effect while
    // the old fixtures remain.
    if (world->IsLocked()) return; // fixtures cannot change inside a step

    // End the contacts that touch, as if they had ended; an actor that stood
    // in a region is reported to it again below while it still overlaps.
    std::vector<b2Contact*> touching;
    // Each region is listed once, however many of its contacts touch. The shared pointers keep the
    // regions in memory while the listener calls below run.
    std::vector<std::shared_ptr<Actor>> regions;
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        if (!e->contact->IsTouching()) continue;
        touching.push_back(e->contact);
        auto other = B2Body::actorOf(e->other);
        if (other && other->isRegion && std::find(regions.begin(), regions.end(), other) == regions.end())
            regions.push_back(other);
    }
    // The contacts were gathered first, so these calls, which can run listeners, do not happen in
    // the middle of a walk over the body's contact list.
    if (engine && engine->world)
        for (b2Contact* c : touching) engine->world->contactListener().EndContact(c);
    if (!body) return; // a region's listener ended the actor

    // The tables hold raw contact pointers, and Box2D frees a fixture's contacts together with the
    // fixture, so the old tables must go before the fixtures are destroyed. Both counters have to
    // match the new, empty tables.
    collisions = std::make_shared<ContactTable<std::shared_ptr<Collision>>>();
    simpleCollisions = std::make_shared<fw::IntMultiMap<std::shared_ptr<Collision>>>();
    contacts = std::make_shared<ContactTable<b2Contact*>>();
    regionContacts = std::make_shared<ContactTable<b2Contact*>>();
    contactCount = collisionsCount = 0;

    while (b2Fixture* f = body->GetFixtureList()) B2Fixture::destroy(f);

    // The shift is converted to physics units because the stored vertices and circle centres
    // already use them. With a physics scale of 10, a cx of 6 pixels becomes 0.6.
    const b2Vec2 shift(float(Engine::toPhysicalUnits(cx)), float(Engine::toPhysicalUnits(cy)));
    for (const B2FixtureDef& stored : shapes) {
        B2FixtureDef def;
        def.friction = 0.2f;
        // A friction of NUMBER_MAX_VALUE in the body definition, or no definition at all, keeps
        // 0.2 and the restitution that a new B2FixtureDef starts with.
        if (bodyDef && bodyDef->friction < Utils::NUMBER_MAX_VALUE) {
            def.friction = float(bodyDef->friction);
            def.restitution = float(bodyDef->bounciness);
        }
        def.density = stored.density;
        def.isSensor = stored.isSensor;
        def.groupID = stored.groupID;
        // The record holds the origin negated, which is the way from the body's position to the
        // frame's top-left corner: an origin at x = 10 pixels is stored as -10 pixels in physics
        // units.
        if (B2Body* record = B2Body::of(body))
            record->origin.Set(float(Engine::toPhysicalUnits(-origin.x)), float(Engine::toPhysicalUnits(-origin.y)));
        if (!stored.shape) continue;
        if (auto* poly = dynamic_cast<const b2PolygonShape*>(stored.shape)) {
            // The vertices are moved in a copy. The stored shape must stay relative to the frame
            // centre, or each later switch to this animation would shift it once more.
            std::vector<b2Vec2> moved(poly->m_vertices, poly->m_vertices + poly->m_count);
            for (b2Vec2& v : moved) v += shift;
            std::string why;
            auto shape = SpriteReader::makePolygon(moved, why);
            if (!shape) continue; // moved too far for the physics library
            def.setShape(shape);
        } else if (auto* circle = dynamic_cast<const b2CircleShape*>(stored.shape)) {
            // A circle is moved by its centre alone, again on a new shape so that the stored one
            // keeps its place.
            auto shape = std::make_shared<b2CircleShape>();
            shape->m_radius = circle->m_radius;
            shape->m_p = circle->m_p + shift;
            def.setShape(shape);
        } else {
            def.shape = stored.shape; // copied by Box2D when the fixture is made
        }
        B2Fixture::create(body, def);
    }

    if (b2Fixture* first = body->GetFixtureList()) {
        // The new fixtures have their unscaled size, so the recorded scale returns to 1. If
        // realScaleX is 2, updateTweenProperties then sees the difference and scales the body
        // again.
        bodyScale = fw::Point{1, 1};
        b2AABB mine;
        // Box2D puts new fixtures at the head of the list, so this is the one made last. One
        // fixture of each side is compared by bounding box, which is coarser than a test of the
        // exact shapes.
        first->GetShape()->ComputeAABB(&mine, body->GetTransform(), 0);
        for (const auto& region : regions) {
            b2Fixture* theirs = region->body ? region->body->GetFixtureList() : nullptr;
            if (!theirs) continue;
            b2AABB box;
            theirs->GetShape()->ComputeAABB(&box, region->body->GetTransform(), 0);
            if (b2TestOverlap(box, mine)) enterRegion(region, self());
        }
    }
    // Box2D recomputes a body's mass from its fixtures when they are added or destroyed, so mass
    // data set explicitly has to be applied again, after the last fixture change.
    if (md) B2Body::setMassData(body, *md);
}

void Actor::removeAttachedImages()
{
    // An image that has since moved to another parent is left there. The list is replaced by a new
    // array, not emptied, so the old array keeps its entries for anyone still holding it.
    if (attachedImages)
        for (const fw::Dynamic& d : *attachedImages)
            if (auto img = d.tryAs<fw::DisplayObject>(); img && img->parent() == this) removeChild(img);
    attachedImages = fw::newArray();
}

// ---- drawing ----------------------------------------------------------------------------

void Actor::drawImage(G& g)
{
    if (!currAnimation) return;
    double px = g.x, py = g.y;
    if (g.drawActor) {
        px += Engine::cameraX;
        py += Engine::cameraY;
    }
    if (realAngle > 0) {
        const double s = Engine::SCALE;
        // drawMatrix is a member reused by every call, so it starts again from the identity;
        // otherwise the translations and rotations of earlier calls would add up.
        drawMatrix = fw::Matrix{};
        transformPoint = {-cacheWidth * s * 0.5, -cacheHeight * s * 0.5};
        drawMatrix.translate(-transformPoint.x * s, -transformPoint.y * s);
        drawMatrix.scale(realScaleX, realScaleY);
        drawMatrix.rotate(realAngle * kDegToRad);
        drawMatrix.translate(colX * s, colY * s);
        // Only the translation is used here: the drawing position moves by the difference between
        // the actor's drawing matrix and the one just built. The rotation itself is passed to draw
        // as an angle.
        px += transformMatrix.tx - drawMatrix.tx;
        py += transformMatrix.ty - drawMatrix.ty;
    }
    currAnimation->draw(g, px, py, realAngle * kDegToRad, g.alpha);
}

std::shared_ptr<fw::BitmapData> Actor::getCurrentImage()
{
    return currAnimation ? currAnimation->getCurrentImage() : nullptr;
}

void Actor::enableActorDrawing()
{
    // All animations are switched, not only the one on display, because switchAnimation does not
    // touch `visible`. The current one is set separately since addAnim may have replaced its entry
    // in the map.
    drawActor = true;
    if (currAnimation) currAnimation->visible = true;
    for (auto& [animName, anim] : animationMap)
        if (anim) anim->visible = true;
}

void Actor::disableActorDrawing()
{
    drawActor = false;
    if (currAnimation) currAnimation->visible = false;
    for (auto& [animName, anim] : animationMap)
        if (anim) anim->visible = false;
}

bool Actor::drawsImage() { return drawActor; }

// ---- filters and blend modes -------------------------------------------------------------

void Actor::redrawUntinted(SheetAnimation& anim)
{
    // The flag must be cleared before updateBitmap, which redraws the picture from the animation's
    // current settings.
    anim.tint = false;
    anim.updateBitmap();
}

void Actor::setFilter(const fw::ArrayPtr& filters)
{
    // The first filter of the list; a filter passed without its list (a bare
    // descriptor such as createGrayscaleFilter gives) is taken as that filter.
    fw::ArrayPtr filter = nullptr;
    if (filters && !filters->empty()) filter = (*filters)[0].isArray() ? (*filters)[0].asArray() : filters;
    // Elements beyond the end of the descriptor read as 0, so a short descriptor needs no length
    // checks below.
    auto element = [&](size_t i) { return filter && i < filter->size() ? (*filter)[i].toFloat() : 0.0; };
    const std::string tag = filter && !filter->empty() ? (*filter)[0].toString() : "null";

    if (tag == "TintFilter") {
        tint = true;
        // Element 4 is the strength, and k lifts each channel towards 1 as it falls. With strength
        // 0.75, k is 0.25: a channel of 0.5 becomes 0.75, and one of 1 is capped at 1. At strength
        // 0 all three channels are 1.
        const double k = 1 - element(4);
        forEachSheet(animationMap, [&](const std::string&, SheetAnimation& a) {
            a.tint = true;
            a.redValue = std::min(1.0, element(1) + k);
            a.greenValue = std::min(1.0, element(2) + k);
            a.blueValue = std::min(1.0, element(3) + k);
            a.updateBitmap();
        });
        // A tint changes only settings of the animations, not sheet pixels, so it leaves before
        // the backup is made.
        return;
    }

    // The backup is made once, before the first pixel filter. Further filters work on pixels
    // already filtered, so they add up until clearFilters restores the backup.
    if (!animsBackedUp) {
        backupAnimationMap.clear();
        forEachSheet(animationMap, [&](const std::string& animName, SheetAnimation& a) {
            auto image = a.getBitmap();
            if (!image) return;
            // Two clones are needed: one stays unfiltered as the backup, the other becomes the
            // actor's own sheet. Without the second, the loop below would write into an image that
            // other holders of the same bitmap may be showing.
            backupAnimationMap[animName] = image->clone();
            a.tilesheet =
                SheetAnimation::makeSheet(image->clone(), a.numFrames, a.framesAcross, a.frameWidth, a.frameHeight);
            a.updateBitmap();
        });
        animsBackedUp = true;
    }

    double m[12] = {};
    // After the tag at index 0 the descriptor holds three rows of five: three colour factors, an
    // alpha factor and an offset. Indices 4, 9 and 14, the alpha factors, are skipped, so m holds
    // four numbers per row with the offset last, such as element 5 in m[3].
    const size_t at[12] = {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 15};
    for (int i = 0; i < 12; ++i) m[i] = element(at[i]);
    forEachSheet(animationMap, [&](const std::string&, SheetAnimation& a) {
        auto image = a.getBitmap();
        if (!image) return;
        for (uint32_t& px : image->mutablePixels()) {
            // Pixels are packed with alpha in the top byte. Fully transparent ones are skipped, so
            // they gain no colour.
            if ((px >> 24) == 0) continue;
            const int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
            uint8_t nr, ng, nb;
            if (tag == "NegativeFilter") {
                nr = uint8_t(255 - r);
                ng = uint8_t(255 - g);
                nb = uint8_t(255 - b);
            } else if (tag == "GrayscaleFilter") {
                // The weights add up to 1.5: a grey of 100 becomes 150, and a grey of 200 gives
                // 300, which the clamp brings down to 255.
                const int v = int(0.5 * r + 0.5 * g + 0.5 * b);
                nr = ng = nb = clampChannel(v);
            } else {
                // Offsets are in channel units from 0 to 255. With factors 0.5, 0.5, 0 and offset
                // 10, a pixel of (100, 50, 0) gets 50 + 25 + 10 = 85 for red.
                nr = clampChannel(m[0] * r + m[1] * g + m[2] * b + m[3]);
                ng = clampChannel(m[4] * r + m[5] * g + m[6] * b + m[7]);
                nb = clampChannel(m[8] * r + m[9] * g + m[10] * b + m[11]);
            }
            // Alpha is carried over unchanged; only the three colour bytes are replaced.
            px = (px & 0xFF000000u) | (uint32_t(nr) << 16) | (uint32_t(ng) << 8) | nb;
        }
    });
}

void Actor::clearFilters()
{
    if (animsBackedUp) {
        // The pixels are copied back into the actor's own sheet, and the backup is kept with
        // animsBackedUp still set, so the next pixel filter starts from restored pixels without
        // cloning again. Names no longer in the animation map are skipped.
        for (auto& [animName, backup] : backupAnimationMap) {
            auto it = animationMap.find(animName);
            auto* a = it == animationMap.end() ? nullptr : dynamic_cast<SheetAnimation*>(it->second.get());
            if (!a || !backup) continue;
            if (auto image = a->getBitmap())
                image->copyPixels(*backup, fw::Rect{0, 0, double(backup->width()), double(backup->height())},
                                  fw::Point{0, 0}, false);
            redrawUntinted(*a);
        }
    } else if (tint) {
        // With only a tint applied, no pixels were changed, so dropping the tint and redrawing is
        // enough.
        forEachSheet(animationMap, [this](const std::string&, SheetAnimation& a) { redrawUntinted(a); });
    }
}

void Actor::setBlendMode(const fw::Dynamic& mode)
{
    // The mode is stored on the animations present now; one added later by addAnim does not
    // receive it.
    const std::string blend = mode.toString();
    forEachSheet(animationMap, [&](const std::string&, SheetAnimation& a) {
        a.blendName = blend;
        a.updateBitmap();
    });
}

void Actor::resetBlendMode() { setBlendMode(fw::Dynamic("NORMAL")); }

// ---- tweens -------------------------------------------------------------------------------

void Actor::actuateUnloadForTarget(const void* target) { fw::Actuate::unload(target); }

void Actor::cancelTweens()
{
    // Tweens run on three separate targets: the actor itself for transparency and scale,
    // tweenAngle for rotation and tweenLoc for position. The casts to fw::Object settle which
    // address is passed on, since a derived object and its base need not share one.
    fw::Actuate::stop(static_cast<const fw::Object*>(this), {"alpha", "realScaleX", "realScaleY"}, false, false);
    if (tweenAngle) fw::Actuate::stop(static_cast<const fw::Object*>(tweenAngle.get()), {}, false, false);
    fw::Actuate::stop(static_cast<const void*>(&tweenLoc), {}, false, false);
    // The counters are cleared by hand because the completion handlers, which otherwise do it,
    // belong to tweens that have just been stopped.
    activePositionTweens = 0;
    activeAngleTweens = 0;
    actuateUnloadForTarget(static_cast<const fw::Object*>(this));
    if (tweenAngle) actuateUnloadForTarget(static_cast<const fw::Object*>(tweenAngle.get()));
    actuateUnloadForTarget(&tweenLoc);
}

void Actor::fadeTo(double value, double duration, const fw::Dynamic& easing)
{
    fw::Actuate::tween(shared_from_this(), duration, {{"alpha", value}}).ease(easing);
}

void Actor::growTo(double scaleX, double scaleY, double duration, const fw::Dynamic& easing)
{
    // The tween changes only the actor's scale fields. The body follows in updateTweenProperties,
    // which compares them with bodyScale.
    fw::Actuate::tween(shared_from_this(), duration, {{"realScaleX", scaleX}, {"realScaleY", scaleY}}).ease(easing);
}

void Actor::moveTo(double px, double py, double duration, const fw::Dynamic& easing)
{
    // The target is a top-left corner, so the start is read with getX and getY, unrounded to avoid
    // a jump. The tween moves tweenLoc alone; updateTweenProperties carries it to the actor while
    // activePositionTweens is above 0.
    tweenLoc = {getX(false), getY(false)};
    ++activePositionTweens;
    // The completion handler holds a weak pointer, so it does not keep the actor alive and does
    // nothing once the actor is gone.
    std::weak_ptr<Actor> me = self();
    // The target is the address of a member, which gives the tween no ownership of the actor, so
    // the tween has to be stopped before the actor is freed.
    fw::Actuate::tween(&tweenLoc, duration,
                       {fw::Tween::Accessor("x", tweenLoc.x, px), fw::Tween::Accessor("y", tweenLoc.y, py)})
        .ease(easing)
        .onComplete([me] {
            if (auto a = me.lock()) a->onTweenPositionComplete();
        });
}

void Actor::moveBy(double dx, double dy, double duration, const fw::Dynamic& easing)
{
    // The offset counts from where the actor is now, not from the goal of a position tween still
    // running.
    moveTo(getX(false) + dx, getY(false) + dy, duration, easing);
}

void Actor::spinTo(double angle, double duration, const fw::Dynamic& easing)
{
    // The tween needs tweenAngle to exist and starts from the actor's present angle, in degrees.
    tweenAngle->angle = realAngle;
    ++activeAngleTweens;
    std::weak_ptr<Actor> me = self();
    fw::Actuate::tween(tweenAngle, duration, {{"angle", angle}})
        .ease(easing)
        .onComplete([me] {
            if (auto a = me.lock()) a->onTweenAngleComplete();
        });
}

void Actor::spinBy(double angle, double duration, const fw::Dynamic& easing)
{
    // The sum is not wrapped: from 350 degrees, a spin by 20 aims at 370 and so turns onward by 20
    // instead of back to 10.
    spinTo(realAngle + angle, duration, easing);
}

void Actor::onTweenPositionComplete()
{
    // The last tween values must be applied while the counter is still above 0, because
    // updateTweenProperties ignores tweenLoc otherwise. Passing realX and realY back to resetReal
    // then refreshes the collision box.
    updateTweenProperties();
    activePositionTweens = 0;
    resetReal(realX, realY);
}

void Actor::onTweenAngleComplete()
{
    // Here too the final angle is applied first; with the counter already at 0 it would be left
    // out.
    updateTweenProperties();
    activeAngleTweens = 0;
}

void Actor::updateTweenProperties()
{
    if (autoScale && physicsMode == 0 && body && bodyDef && bodyDef->type != b2_staticBody) {
        // A body that was never scaled counts as (1, 1). The comparison limits the costly
        // rescaling to real changes, and a scale of 0 is left out because it would collapse the
        // shapes.
        const fw::Point scale = bodyScale.value_or(fw::Point{1, 1});
        if ((realScaleX != scale.x || realScaleY != scale.y) && realScaleX != 0 && realScaleY != 0)
            scaleBody(realScaleX, realScaleY);
    }
    // Three cases follow: an angle tween alone, both kinds together, and a position tween alone.
    // With neither running, only the scale check above has had an effect.
    if (activePositionTweens <= 0) {
        if (activeAngleTweens > 0) setAngle(tweenAngle->angle, false);
        return;
    }
    if (activeAngleTweens > 0) {
        if (physicsMode == 0) {
            realX = tweenLoc.x;
            realY = tweenLoc.y;
            realAngle = tweenAngle->angle;
            if (body) {
                // The body sits at the origin point while tweenLoc is a top-left corner, so half
                // the size and the origin offset are added, the reverse of the step in resetReal.
                // With x = 100, width 33 and offset 2 this is 100 + 16 + 2 = 118 pixels.
                dummy.x = float(Engine::toPhysicalUnits(realX + std::floor(cacheWidth * 0.5) + currOffset.x));
                dummy.y = float(Engine::toPhysicalUnits(realY + std::floor(cacheHeight * 0.5) + currOffset.y));
                // Position and angle go to the body in a single call, with the angle converted to
                // radians.
                body->SetTransform(dummy, float(realAngle * kDegToRad));
            }
        } else {
            // Without a body the tween becomes a relative move that can stop against the groups in
            // groupsToCollideWith. The distance is taken from the actual position: with the tween
            // at 120 and the actor held at 110, the next move tries 10 pixels.
            moveActorBy(tweenLoc.x - getX(false), tweenLoc.y - getY(false), groupsToCollideWith, false);
            setAngle(tweenAngle->angle, false);
        }
        updateMatrix = true;
        return;
    }
    if (physicsMode == 0) {
        setX(tweenLoc.x);
        setY(tweenLoc.y);
    } else {
        // As in the combined case, the remaining distance is measured afresh at each call, so an
        // actor that was blocked catches up with the tween once its way is free.
        moveActorBy(tweenLoc.x - getX(false), tweenLoc.y - getY(false), groupsToCollideWith, false);
        updateMatrix = true;
    }
}

} // namespace brisane
