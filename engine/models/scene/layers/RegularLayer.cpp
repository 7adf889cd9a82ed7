/*
 * Holds the data common to scene layers and makes the class available by name, including a factory
 * that builds one from a list of dynamic arguments. Movement is left to derived classes through
 * `updatePosition`.
 */
#include "engine/models/scene/layers/RegularLayer.h"

#include "framework/rt/Reflect.h"

namespace brisane {

RegularLayer::RegularLayer(int32_t ID, std::string layerName, int32_t order, double scrollFactorX,
                           double scrollFactorY, double opacity, std::optional<fw::BlendMode> /*blendMode*/)
    : ID(ID), layerName(std::move(layerName)), order(order), scrollFactorX(scrollFactorX), scrollFactorY(scrollFactorY)
{
    // `opacity` here is the parameter, which hides the field of the same name; the field keeps its
    // initial 0.
    alpha = opacity;
}

// Empty rather than pure virtual, so that a plain layer can be created and updated like the
// others.
void RegularLayer::updatePosition(double /*x*/, double /*y*/, double /*elapsed*/) {}

const fw::ClassInfo& RegularLayer::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<RegularLayer>("com.brisane.models.scene.layers.RegularLayer", &fw::Sprite::staticClassInfo())
            .factory([](std::span<const fw::Dynamic> a) -> std::shared_ptr<fw::Object> {
                // An index past the end gives null, so short argument lists are accepted.
                auto arg = [&](size_t i) { return i < a.size() ? a[i] : fw::Dynamic(); };
                std::optional<fw::BlendMode> blend;
                if (!arg(6).isNull()) blend = fw::blendModeFromName(arg(6).toString());
                // A null name becomes an empty string instead of being converted to text.
                return std::make_shared<RegularLayer>(arg(0).toInt(), arg(1).isNull() ? "" : arg(1).toString(),
                                                      arg(2).toInt(), arg(3).toFloat(), arg(4).toFloat(),
                                                      arg(5).toFloat(), blend);
            })
            .field("ID", &RegularLayer::ID)
            .field("layerName", &RegularLayer::layerName)
            .field("order", &RegularLayer::order)
            .field("scrollFactorX", &RegularLayer::scrollFactorX)
            .field("scrollFactorY", &RegularLayer::scrollFactorY)
            .field("opacity", &RegularLayer::opacity)
            .method("updatePosition", &RegularLayer::updatePosition)
            .build();
    return info;
}

} // namespace brisane
