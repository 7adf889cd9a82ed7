#include "engine/models/Font.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "framework/display/BitmapData.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Trace.h"
#include "framework/system/Assets.h"

namespace brisane {

std::shared_ptr<fonts::BitmapFont> Font::defaultFont;

namespace {

// A bitmap font of the picture and the AngelCode descriptor text. A missing
// descriptor leaves the font without glyphs (the asset layer has traced it);
// one that is not XML is traced with the file it came from.
std::shared_ptr<fonts::BitmapFont> makeFont(const std::shared_ptr<fw::BitmapData>& image,
                                            const std::optional<std::string>& descriptor, const std::string& file)
{
    auto font = std::make_shared<fonts::BitmapFont>();
    pugi::xml_document doc;
    if (descriptor && !doc.load_buffer(descriptor->data(), descriptor->size()))
        fw::trace(fw::Pos{"Font", __LINE__}, file + ": not a font description; the font has no glyphs");
    font->loadAngelCode(image, doc);
    return font;
}

} // namespace

Font::Font(int ID, int atlasID, std::string name, bool isDefault)
    : Resource(ID, std::move(name), atlasID), isDefault(isDefault)
{
    loadGraphics();
}

void Font::loadGraphics()
{
    if (isDefault) {
        font = makeFont(fw::Assets::getBitmapData(DEFAULT_IMAGE), fw::Assets::getText(DEFAULT_DESCRIPTOR),
                        DEFAULT_DESCRIPTOR);
        defaultFont = font;
        fontScale = Engine::SCALE;
    } else {
        font = nullptr;
        fontScale = 1;
        // The asset loader keeps the descriptor under "<ID>.fnt"; one it did
        // not read ahead is read from its path when the asset exists. Without
        // a descriptor the font has no glyphs of its own.
        auto data = Data::instance;
        if (data && data->resourceAssets) {
            const std::string path = "assets/graphics/" + Engine::IMG_BASE + "/font-" + std::to_string(ID);
            const std::string key = std::to_string(ID) + ".fnt";
            std::optional<std::string> descriptor;
            if (fw::Dynamic cached = data->resourceAssets->get(key); cached.isString()) {
                descriptor = cached.asString();
            } else if (fw::Assets::exists(path + ".fnt")) {
                descriptor = fw::Assets::getText(path + ".fnt");
                if (descriptor) data->resourceAssets->set(key, *descriptor);
            }
            if (descriptor)
                font = makeFont(data->getGraphicAsset(std::to_string(ID) + ".png", path + ".png"), descriptor,
                                path + ".fnt");
        }
    }
    letterSpacing = 0;
}

void Font::unloadGraphics()
{
    font = defaultFont;
    fontScale = 1;
    letterSpacing = 0;
    if (auto data = Data::instance; data && data->resourceAssets) data->resourceAssets->remove(std::to_string(ID) + ".png");
}

int Font::getHeight() { return font ? font->getFontHeight() : 0; }

void Font::setLetterSpacing(double spacing)
{
    // Truncated toward zero; values no int holds are kept within range.
    letterSpacing = spacing != spacing ? 0 : int(std::clamp(spacing, double(INT32_MIN), double(INT32_MAX)));
}

const fw::ClassInfo& Font::staticClassInfo()
{
    static const fw::ClassInfo info = fw::ClassBuilder<Font>("com.brisane.models.Font", &Resource::staticClassInfo())
                                          .field("font", &Font::font)
                                          .field("fontScale", &Font::fontScale)
                                          .field("letterSpacing", &Font::letterSpacing)
                                          .field("isDefault", &Font::isDefault)
                                          .method("getHeight", &Font::getHeight)
                                          .method("setLetterSpacing", &Font::setLetterSpacing)
                                          .staticField("defaultFont", &Font::defaultFont)
                                          .build();
    return info;
}

} // namespace brisane
