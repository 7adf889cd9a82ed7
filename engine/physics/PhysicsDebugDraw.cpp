/*
 * Turns Box2D's drawing calls, given in physics units, into strokes on the sprite's graphics,
 * multiplying positions by scale_. Strokes pile up until clear(), so a fresh picture needs that
 * call before the world is drawn again. Without a sprite nothing is drawn.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <algorithm>

#include "framework/display/Sprite.h"

namespace brisane {

namespace {

uint32_t rgb(const b2Color& c)
{
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Clamping first keeps a
    // channel within its 8 bits, so it cannot spill into its neighbour.
    auto channel = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

} // namespace

PhysicsDebugDraw::PhysicsDebugDraw(std::shared_ptr<fw::Sprite> sprite, double scale, double thickness)
    : sprite_(std::move(sprite)), scale_(scale), thickness_(thickness)
{
    SetFlags(e_shapeBit | e_jointBit);
}

void PhysicsDebugDraw::clear()
{
    if (sprite_) sprite_->graphics.clear();
}

// Uses sprite_ unchecked, so callers test it first. Alpha is passed separately because rgb() drops
// it.
void PhysicsDebugDraw::pen(const b2Color& color) { sprite_->graphics.lineStyle(thickness_, rgb(color), color.a); }

void PhysicsDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color)
{
    if (!sprite_ || count < 2) return;
    pen(color);
    auto& g = sprite_->graphics;
    g.moveTo(vertices[0].x * scale_, vertices[0].y * scale_);
    for (int32 i = 1; i < count; ++i) g.lineTo(vertices[i].x * scale_, vertices[i].y * scale_);
    // Box2D lists each vertex once, so the closing edge is added here.
    g.lineTo(vertices[0].x * scale_, vertices[0].y * scale_);
}

void PhysicsDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color)
{
    DrawPolygon(vertices, count, color); // outlines only: the fill is transparent
}

void PhysicsDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    if (!sprite_) return;
    pen(color);
    sprite_->graphics.drawCircle(center.x * scale_, center.y * scale_, radius * scale_);
}

void PhysicsDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    DrawCircle(center, radius, color);
    // The axis is a unit vector, so this line runs from the centre to the rim and shows the body's
    // angle.
    DrawSegment(center, center + radius * axis, color);
}

void PhysicsDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color)
{
    if (!sprite_) return;
    pen(color);
    sprite_->graphics.moveTo(p1.x * scale_, p1.y * scale_);
    sprite_->graphics.lineTo(p2.x * scale_, p2.y * scale_);
}

// Box2D calls this for centres of mass, a flag the constructor leaves off.
void PhysicsDebugDraw::DrawTransform(const b2Transform&) {}

void PhysicsDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color)
{
    if (!sprite_) return;
    pen(color);
    // The size is a diameter in pixels and is not scaled: 5 gives a radius of 2.5 at any scale_.
    sprite_->graphics.drawCircle(p.x * scale_, p.y * scale_, size * 0.5);
}

} // namespace brisane
