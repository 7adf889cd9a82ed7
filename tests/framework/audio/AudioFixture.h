#pragma once
// Test support for sound: the silent "dummy" audio driver, short sine-wave
// WAV files made in memory, an asset library serving them, and a wait that
// delivers finished sounds the way the application's frame does.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/audio/Audio.h"
#include "framework/system/Assets.h"

namespace fw::test {

// A mono 16-bit WAV file holding `ms` milliseconds of a 440 Hz tone.
inline std::vector<uint8_t> sineWav(int ms, int rate = 22050)
{
    const uint32_t frames = uint32_t(rate) * uint32_t(ms) / 1000;
    const uint32_t dataBytes = frames * 2;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(t[i]));
    };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(int16_t(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    return out;
}

// Serves files from memory by asset ID.
class MemoryAssets : public AssetLibrary {
public:
    std::map<std::string, std::vector<uint8_t>> files;
    mutable int reads = 0;

    bool exists(const std::string& id, std::optional<AssetType>) const override { return files.count(id) != 0; }
    std::optional<std::string> getPath(const std::string& id) const override { return "mem/" + id; }
    std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const override
    {
        ++reads;
        auto it = files.find(id);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<std::string> getText(const std::string&) const override { return std::nullopt; }
    std::shared_ptr<BitmapData> getBitmapData(const std::string&) const override { return nullptr; }
    std::vector<std::string> list(std::optional<AssetType>) const override { return {}; }
};

class AudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Audio::shutdown(); // reopened below on the silent driver, whatever came before
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override { Audio::shutdown(); }

    // Delivers finished sounds until `done` holds; false after five seconds.
    static bool waitFor(const std::function<bool()>& done)
    {
        const uint64_t end = SDL_GetTicks64() + 5000;
        while (!done()) {
            if (SDL_GetTicks64() > end) return false;
            SDL_Delay(2);
            Audio::pollEvents();
        }
        return true;
    }
};

} // namespace fw::test
