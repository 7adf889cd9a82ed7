#pragma once
// Draws the physics world's shapes and joints into a sprite, outlines only,
// for the engine's physics debug view.

#include <box2d/b2_draw.h>

#include <memory>

namespace fw {
class Sprite;
}

namespace brisane {

class PhysicsDebugDraw : public b2Draw {
public:
    // `scale`: pixels per physics unit; `thickness`: line width in pixels.
    PhysicsDebugDraw(std::shared_ptr<fw::Sprite> sprite, double scale, double thickness);

    fw::Sprite* sprite() const { return sprite_.get(); }
    void clear();

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    void pen(const b2Color& color);

    std::shared_ptr<fw::Sprite> sprite_;
    double scale_;
    double thickness_;
};

} // namespace brisane
