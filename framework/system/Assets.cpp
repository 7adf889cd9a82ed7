/*
 * Keeps a process-wide map of asset libraries by name and answers lookups by ID from the one
 * called "default". The getters first pass through holder, which traces an unknown library or
 * asset, and then ask the library for the content, tracing a listed asset that could not be read.
 * Either way the caller gets an empty result, not an exception raised here.
 */
#include "framework/system/Assets.h"

#include <map>

#include "framework/audio/Sound.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Font.h"
#include "framework/rt/Trace.h"

namespace fw {

namespace {
// Indexed by the value of AssetType, so the order must match the enum: IMAGE is 2 in both.
constexpr const char* kTypeNames[] = {"BINARY", "FONT", "IMAGE", "MOVIE_CLIP", "MUSIC", "SOUND", "TEMPLATE", "TEXT"};

std::map<std::string, std::shared_ptr<AssetLibrary>>& libraries()
{
    static std::map<std::string, std::shared_ptr<AssetLibrary>> libs;
    return libs;
}

// The default library when it holds `id` as `type`; traces and gives null
// otherwise.
std::shared_ptr<AssetLibrary> holder(const std::string& id, std::optional<AssetType> type)
{
    auto lib = Assets::library();
    if (!lib) {
        trace(Pos{"Assets", __LINE__}, "[Assets] There is no asset library named \"default\"");
        return nullptr;
    }
    // An empty `type` accepts an asset of any kind, and the message then names no kind.
    if (!lib->exists(id, type)) {
        std::string kind = type ? std::string(assetTypeName(*type)) + " asset" : std::string("asset");
        trace(Pos{"Assets", __LINE__}, "[Assets] There is no " + kind + " with an ID of \"" + id + "\"");
        return nullptr;
    }
    return lib;
}

// The asset is listed but its file gave nothing: name the file.
void traceUnreadable(const AssetLibrary& lib, const std::string& id, AssetType type, const std::string& why = {})
{
    std::string text = std::string("[Assets] Could not read ") + assetTypeName(type) + " asset \"" + id + "\" from \"" +
                       lib.getPath(id).value_or("") + "\"";
    if (!why.empty()) text += ": " + why;
    trace(Pos{"Assets", __LINE__}, text);
}
} // namespace

std::optional<AssetType> assetTypeFromName(const std::string& name)
{
    // The match is exact, so "image" gives nullopt where "IMAGE" gives a type.
    for (size_t i = 0; i < std::size(kTypeNames); ++i)
        if (name == kTypeNames[i]) return AssetType(i);
    return std::nullopt;
}

const char* assetTypeName(AssetType t)
{
    // A value beyond the table gives an empty string instead of reading past its end.
    auto i = size_t(t);
    return i < std::size(kTypeNames) ? kTypeNames[i] : "";
}

std::shared_ptr<Sound> AssetLibrary::getSound(const std::string& id) const { return Sound::fromFile(getBytes(id)); }

std::shared_ptr<Sound> AssetLibrary::getMusic(const std::string& id) const
{
    return Sound::fromFile(getBytes(id), true);
}

std::shared_ptr<Font> AssetLibrary::getFont(const std::string& id) const
{
    auto bytes = getBytes(id);
    // Missing bytes give null without trying to build a font.
    return bytes ? Font::fromBytes(std::move(*bytes)) : nullptr;
}

void Assets::registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> lib)
{
    // Registering null removes the name, so the map never holds an empty entry.
    if (lib)
        libraries()[name] = std::move(lib);
    else
        libraries().erase(name);
}

std::shared_ptr<AssetLibrary> Assets::library(const std::string& name)
{
    // Uses find, since operator[] would add an empty entry for an unknown name.
    auto it = libraries().find(name);
    return it == libraries().end() ? nullptr : it->second;
}

void Assets::reset() { libraries().clear(); }

// Traces nothing, unlike the getters, so it suits a test for optional assets.
bool Assets::exists(const std::string& id, std::optional<AssetType> type)
{
    auto lib = library();
    return lib && lib->exists(id, type);
}

std::optional<std::string> Assets::getText(const std::string& id)
{
    auto lib = holder(id, AssetType::TEXT);
    if (!lib) return std::nullopt;
    auto text = lib->getText(id);
    if (!text) traceUnreadable(*lib, id, AssetType::TEXT);
    return text;
}

std::optional<std::vector<uint8_t>> Assets::getBytes(const std::string& id)
{
    auto lib = holder(id, AssetType::BINARY);
    if (!lib) return std::nullopt;
    auto bytes = lib->getBytes(id);
    if (!bytes) traceUnreadable(*lib, id, AssetType::BINARY);
    return bytes;
}

std::shared_ptr<BitmapData> Assets::getBitmapData(const std::string& id, bool whenDrawn)
{
    auto lib = holder(id, AssetType::IMAGE);
    if (!lib) return nullptr;
    auto bmp = whenDrawn ? lib->getBitmapDataWhenDrawn(id) : lib->getBitmapData(id);
    // The reason comes from BitmapData, so it is read right after the failed load.
    if (!bmp) traceUnreadable(*lib, id, AssetType::IMAGE, BitmapData::lastError());
    return bmp;
}

std::optional<std::string> Assets::getPath(const std::string& id)
{
    // Any type will do here, and a library without a path for the asset gives nullopt with no
    // trace.
    auto lib = holder(id, std::nullopt);
    return lib ? lib->getPath(id) : std::nullopt;
}

} // namespace fw
