#pragma once
// Asset access by ID. The application registers one library as "default";
// everything the game reads by ID ("assets/data/game.xml", images, sounds)
// is looked up through it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/rt/Object.h"

namespace fw {

class BitmapData;
class Font;
class Sound;

enum class AssetType { BINARY, FONT, IMAGE, MOVIE_CLIP, MUSIC, SOUND, TEMPLATE, TEXT };

// The type named by text ("IMAGE"), or nullopt.
std::optional<AssetType> assetTypeFromName(const std::string& name);
const char* assetTypeName(AssetType t);

class AssetLibrary : public Object {
public:
    // `type` empty means "any".
    virtual bool exists(const std::string& id, std::optional<AssetType> type) const = 0;
    virtual std::optional<std::string> getPath(const std::string& id) const = 0;
    // Whole file; empty optional when missing or unreadable.
    virtual std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const = 0;
    virtual std::optional<std::string> getText(const std::string& id) const = 0;
    virtual std::shared_ptr<BitmapData> getBitmapData(const std::string& id) const = 0;
    // The same, its pixels read only when first drawn or asked for where the
    // library can (BitmapData::fromFileWhenDrawn); read at once here.
    virtual std::shared_ptr<BitmapData> getBitmapDataWhenDrawn(const std::string& id) const { return getBitmapData(id); }
    // A sound from the asset's file, decoded whole; null when it cannot be
    // had (Sound::lastError says why).
    virtual std::shared_ptr<Sound> getSound(const std::string& id) const;
    // A sound from the asset's file, streamed while it plays.
    virtual std::shared_ptr<Sound> getMusic(const std::string& id) const;
    // A font from the asset's file; null when it cannot be had (Font::lastError).
    virtual std::shared_ptr<Font> getFont(const std::string& id) const;
    virtual std::vector<std::string> list(std::optional<AssetType> type) const = 0;
    virtual bool isLocal(const std::string&, std::optional<AssetType>) const { return true; }

    // The framework's event callback: called with this library and an event
    // text ("change" when the library's contents were reloaded).
    std::function<void(AssetLibrary& library, const std::string& event)> onChange;
};

// The registry of libraries and the lookups the engine uses. Missing assets
// are traced ("[Assets] There is no ... asset with an ID of ...") and give
// an empty result.
class Assets {
public:
    static void registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> lib);
    static std::shared_ptr<AssetLibrary> library(const std::string& name = "default");
    static void reset(); // tests
    static bool exists(const std::string& id, std::optional<AssetType> type = std::nullopt);
    static std::optional<std::string> getText(const std::string& id);
    static std::optional<std::vector<uint8_t>> getBytes(const std::string& id);
    static std::shared_ptr<BitmapData> getBitmapData(const std::string& id, bool whenDrawn = false);
    static std::optional<std::string> getPath(const std::string& id);
};

} // namespace fw
