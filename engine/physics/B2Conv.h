#pragma once
// By-name conversions of Box2D values. A vector is an object {x, y}; mass
// data an object {mass, center: {x, y}, I}; a shape a NativeRef of the
// shape (any kind reads back as b2Shape, a polygon also as b2PolygonShape).
// Bodies, fixtures, joints and contacts are NativeRefs (NativeRef.h).

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_shape.h>

#include "framework/rt/NativeRef.h"

namespace fw {

template <> struct Conv<b2Vec2> {
    static b2Vec2 from(const Dynamic& d)
    {
        if (d.isNull()) return b2Vec2(0, 0);
        return b2Vec2(float(d.field("x").toFloat()), float(d.field("y").toFloat()));
    }
    static Dynamic to(const b2Vec2& v) { return Dynamic(newAnon({{"x", double(v.x)}, {"y", double(v.y)}})); }
};

template <> struct Conv<b2MassData> {
    static b2MassData from(const Dynamic& d)
    {
        b2MassData m{};
        if (d.isNull()) return m;
        m.mass = float(d.field("mass").toFloat());
        m.center = Conv<b2Vec2>::from(d.field("center"));
        m.I = float(d.field("I").toFloat());
        return m;
    }
    static Dynamic to(const b2MassData& m)
    {
        return Dynamic(newAnon({{"mass", double(m.mass)}, {"center", Conv<b2Vec2>::to(m.center)}, {"I", double(m.I)}}));
    }
};

template <> struct Conv<std::shared_ptr<b2Shape>> {
    static std::shared_ptr<b2Shape> from(const Dynamic& d) { return NativeRef::share<b2Shape>(d); }
    static Dynamic to(const std::shared_ptr<b2Shape>& s) { return NativeRef::of(s); }
};

template <> struct Conv<std::shared_ptr<b2PolygonShape>> {
    static std::shared_ptr<b2PolygonShape> from(const Dynamic& d)
    {
        auto s = NativeRef::share<b2Shape>(d);
        if (s && s->GetType() != b2Shape::e_polygon) throw ScriptError("Invalid Cast");
        return std::static_pointer_cast<b2PolygonShape>(s);
    }
    static Dynamic to(const std::shared_ptr<b2PolygonShape>& s) { return NativeRef::of(std::shared_ptr<b2Shape>(s)); }
};

} // namespace fw
