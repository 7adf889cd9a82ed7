/*
 * Builds one of four backgrounds from an entry. The type text picks a plain colour or a gradient,
 * and any other type is read as an image, which scrolls when it has a speed. Colour and gradient
 * objects are made from their colours alone, without the ID, atlas ID or name.
 */
#include "engine/io/BackgroundReader.h"

#include "engine/models/ColorBackground.h"
#include "engine/models/GradientBackground.h"
#include "engine/models/ImageBackground.h"
#include "engine/models/ScrollingBackground.h"
#include "framework/rt/Reflect.h"

namespace brisane {

namespace {
// 0xFF000000 | r << 16 | g << 8 | b, with the 32-bit wrap-around of the
// data's integers.
int32_t opaque(int32_t r, int32_t g, int32_t b)
{
    // Components are not clamped: a green of 300 is 0x12C00 and spills into red, giving
    // 0xFF012C00. The arithmetic is unsigned because signed overflow would be undefined.
    return int32_t(0xFF000000u | uint32_t(r) * 0x10000u | uint32_t(g) * 0x100u | uint32_t(b));
}
} // namespace

std::shared_ptr<Resource> BackgroundReader::read(int ID, int atlasID, const std::string& type, const std::string& name,
                                                 const XmlAccess& xml)
{
    if (type == "color-bg") {
        int32_t r = xml.attInt("red"), g = xml.attInt("green"), b = xml.attInt("blue");
        // A single -1 makes the whole background transparent. This has to be tested before
        // packing, since a blue of -1 would set every bit and come out as opaque white.
        if (r == -1 || g == -1 || b == -1) return std::make_shared<ColorBackground>(ColorBackground::TRANSPARENT);
        return std::make_shared<ColorBackground>(opaque(r, g, b));
    }
    if (type == "grad-bg") {
        int32_t top = opaque(xml.attInt("r1"), xml.attInt("g1"), xml.attInt("b1"));
        int32_t bottom = opaque(xml.attInt("r2"), xml.attInt("g2"), xml.attInt("b2"));
        return std::make_shared<GradientBackground>(top, bottom);
    }
    double dx = xml.attFloat("dx"), dy = xml.attFloat("dy");
    double xpf = xml.attFloat("xpf"), ypf = xml.attFloat("ypf");
    std::vector<int> durations;
    // The number of durations comes from the comma-separated text; "numframes" just decides
    // whether that text is read.
    if (xml.attInt("numframes") > 0)
        for (const std::string& d : XmlAccess::split(xml.att("durations"), ',')) durations.push_back(XmlAccess::toInt(d));
    bool repeats = xml.att("repeats") == "true";
    // One non-zero speed, on either axis, is enough for a scrolling background.
    if (dx == 0 && dy == 0) return std::make_shared<ImageBackground>(ID, atlasID, name, durations, xpf, ypf, repeats);
    return std::make_shared<ScrollingBackground>(ID, atlasID, name, durations, xpf, ypf, repeats, dx, dy);
}

const fw::ClassInfo& BackgroundReader::staticClassInfo()
{
    static const fw::ClassInfo info =
        fw::ClassBuilder<BackgroundReader>("com.brisane.io.BackgroundReader", &fw::Object::staticClassInfo())
            .ctor()
            .method("accepts", &BackgroundReader::accepts)
            .build();
    return info;
}

} // namespace brisane
