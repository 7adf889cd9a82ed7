#pragma once
// The game on its real content, headless, for the save fuzz target and its
// seed writer: fixed 10 ms steps, a fixed random seed, saves in a given
// folder. The game's runnable folder (GAME_DIR) must be the working
// directory, as for the game itself. One at a time; its destructor resets
// every static the run touched, so the next starts as a fresh program, or
// with `keepData` every static but the loaded game data (pictures, sounds,
// resources), which takes most of a start; the game attribute defaults are
// then laid anew from a copy taken at the first start, since a game changes
// its lists in place.

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "framework/rt/Serializer.h"
#include "tests/game/HeadlessRun.h"

namespace fuzz {

class HeadlessGame {
public:
    static constexpr int STEP_MS = 10;

    explicit HeadlessGame(const std::filesystem::path& saveFolder, bool keepData = false) : keepData_(keepData)
    {
        fw::SharedObject::setStorageFolder(saveFolder.string());
        auto rng = std::make_shared<std::mt19937>(20240611);
        brisane::Engine::random = [rng] { return std::uniform_real_distribution<double>(0, 1)(*rng); };
        fw::Clock::setSource([this] { return int(clock_); });
        if (!keepData_ || !dataKept())
            fw::Assets::registerLibrary("default", std::make_shared<brisane::DefaultAssetLibrary>());
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    ~HeadlessGame()
    {
        game_test::resetAfterRun(engine_, keepData_);
        if (!keepData_) dataKept() = false;
    }

    // Starts the engine on `sceneID`, with `attributes` set over the game's
    // defaults before the scene loads.
    void begin(int sceneID, const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        using namespace brisane;
        engine_ = game_test::installEngine({});
        Data::get();
        auto& defaults = GameModel::get()->gameAttributes;
        if (keepData_) {
            static std::string copy;
            if (!dataKept()) copy = fw::Serializer::run(fw::Dynamic(defaults));
            defaults = fw::Unserializer::run(copy).asStringMap();
            dataKept() = true;
        }
        for (const auto& [name, v] : attributes) defaults->set(name, v);
        engine_->begin(sceneID);
    }

    // Runs `n` frames of one 10 ms step each.
    void step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            const int64_t before = engine_->stepCount;
            for (int tries = 0; tries < 3 && engine_->stepCount == before; ++tries) {
                clock_ += STEP_MS;
                engine_->onUpdate(nullptr);
            }
        }
    }

    brisane::Engine& engine() { return *engine_; }

private:
    static bool& dataKept()
    {
        static bool kept = false;
        return kept;
    }

    bool keepData_;
    std::shared_ptr<brisane::Engine> engine_;
    double clock_ = 1000;
};

} // namespace fuzz
