#pragma once
// What every background kind offers: a step update and drawing into a
// rectangle of a vector graphics object (screen pixels). Both do nothing
// unless a kind needs them.

namespace fw {
class Graphics;
}

namespace brisane {

class Background {
public:
    virtual ~Background() = default;
    virtual void update() {}
    virtual void draw(fw::Graphics* /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
};

} // namespace brisane
