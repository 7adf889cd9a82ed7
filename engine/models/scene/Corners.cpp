/*
 * Writes a corner layout as one line of text, passing each point through the same helper, and
 * registers toString so that it can be called by name through reflection.
 */
#include "engine/models/scene/Corners.h"

#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
std::string pointText(const fw::Point& p)
{
    return "(x=" + fw::formatFloat(p.x) + ", y=" + fw::formatFloat(p.y) + ")";
}
} // namespace

std::string Corners::toString() const
{
    return "TL: " + pointText(tl) + ", TR: " + pointText(tr) + ", BL: " + pointText(bl) + ", BR: " + pointText(br);
}

const fw::ClassInfo& Corners::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<Corners>("com.brisane.models.scene.Corners", &fw::Object::staticClassInfo())
            .method("toString", &Corners::toString)
            .build();
    return info;
}

} // namespace brisane
