#pragma once
// A runnable folder's content started headless in this process, for
// benchmarks: the engine on one scene, a fixed clock advanced 10 ms a frame,
// a fixed random seed and saves in a temporary folder, the engine's layers
// under a root sprite that no stage holds, and each frame's display tree
// walked into a draw list and handed to the recording backend (the command
// stream, no GL). The same set-up as the game test harness's
// (tests/game/GameFixture.cpp) without GoogleTest; one at a time.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "app/registerAll.h"
#include "tests/game/HeadlessRun.h"
#include "engine/Config.h"
#include "engine/Data.h"
#include "engine/DefaultAssetLibrary.h"
#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "engine/Universal.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/input/Input.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/utils/Utils.h"
#include "framework/display/Sprite.h"
#include "framework/render/DrawList.h"
#include "framework/render/DrawListBuilder.h"
#include "framework/render/RecordingBackend.h"
#include "framework/system/Assets.h"
#include "framework/system/Clock.h"
#include "framework/system/SharedObject.h"
#include "framework/tween/Actuate.h"
#include "game/assets/MyAssets.h"

class HeadlessGame {
public:
    static constexpr int STEP_MS = 10;
    static constexpr uint32_t SEED = 20240611;

    // Starts the engine on `sceneID` of the runnable folder `folder`, with
    // the game attributes in `attributes` set before the scene loads, and
    // runs frames until its entrance transition is over.
    HeadlessGame(const std::filesystem::path& folder, int sceneID,
                 const std::map<std::string, fw::Dynamic>& attributes = {})
    {
        namespace fs = std::filesystem;
        static const bool registered = (registerAll(), true);
        (void)registered;
        if (!fs::exists(folder / "manifest"))
            throw std::runtime_error(folder.string() + ": no runnable folder here (its manifest is missing)");
        saveDir_ = fs::temp_directory_path() / ("yorvane-bench-" + std::to_string(::getpid()));
        fs::remove_all(saveDir_);
        fs::create_directories(saveDir_);
        fw::SharedObject::setStorageFolder(saveDir_.string());
        auto rng = std::make_shared<std::mt19937>(SEED);
        brisane::Engine::random = [rng] { return std::uniform_real_distribution<double>(0, 1)(*rng); };
        fw::Clock::setSource([this] { return int(clock_); });
        previousDir_ = fs::current_path();
        fs::current_path(folder);
        try {
            start(sceneID, attributes);
        } catch (...) {
            stop(); // the next one starts clean
            throw;
        }
    }

    ~HeadlessGame() { stop(); }

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // One frame: the clock 10 ms on, the engine's frame (its step and its
    // drawing), the display tree walked into the draw list and recorded.
    void frame()
    {
        clock_ += STEP_MS;
        engine_->onUpdate(nullptr);
        brisane::DefaultAssetLibrary::pollWorker();
        list_.clear();
        fw::DrawListBuilder::build(*root_, list_);
        backend_.render(list_, target_);
    }

    brisane::Engine& engine() { return *engine_; }
    const fw::RecordingBackend& backend() const { return backend_; }

private:
    void start(int sceneID, const std::map<std::string, fw::Dynamic>& attributes)
    {
        fw::Assets::registerLibrary("default", std::make_shared<brisane::DefaultAssetLibrary>());

        engine_ = game_test::installEngine(attributes);
        root_ = std::make_shared<brisane::Universal>();
        engine_->root = root_;
        engine_->shaderLayer = std::make_shared<fw::Sprite>();
        engine_->begin(sceneID);
        root_->addChild(engine_->shaderLayer);
        for (int i = 0; i < 400 && engine_->isTransitioning(); ++i) frame();
    }

    void stop()
    {
        game_test::resetAfterRun(engine_);
        root_.reset();
        std::error_code ec;
        std::filesystem::current_path(previousDir_, ec);
        std::filesystem::remove_all(saveDir_, ec);
    }

    std::shared_ptr<brisane::Engine> engine_;
    std::shared_ptr<brisane::Universal> root_;
    std::filesystem::path saveDir_, previousDir_;
    double clock_ = 1000;
    fw::DrawList list_;
    fw::RecordingBackend backend_;
    fw::FrameTarget target_{1200, 660, 1200, 660, 0};
};
