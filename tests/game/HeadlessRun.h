#pragma once
// What a headless run of the game's content sets around the engine, shared
// by the game test harness and the benchmarks: the statics the engine's
// construction sets up around begin() when there is no window, and the
// clean-up that puts every static of the engine and the framework back, so
// the next run starts as the first did.

#include <map>
#include <memory>
#include <string>

#include "engine/Config.h"
#include "engine/Data.h"
#include "engine/DefaultAssetLibrary.h"
#include "engine/Engine.h"
#include "engine/SoundChannel.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/FadeInTransition.h"
#include "engine/input/Input.h"
#include "engine/models/Actor.h"
#include "engine/models/Collision.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/utils/Utils.h"
#include "framework/system/Assets.h"
#include "framework/system/Clock.h"
#include "framework/system/SharedObject.h"
#include "framework/tween/Actuate.h"
#include "game/assets/MyAssets.h"

namespace game_test {

// Makes an engine of class `E` and the running engine, as the window's
// start-up would, and sets the game attributes in `attributes` where
// begin() copies them from, so the first scene sees them. The caller then
// calls begin().
template <class E = brisane::Engine>
std::shared_ptr<E> installEngine(const std::map<std::string, fw::Dynamic>& attributes)
{
    using brisane::Engine;
    Engine::IMG_BASE = scripts::MyAssets::gameImageBase;
    Engine::SCALE = scripts::MyAssets::gameScale;
    Engine::NO_PHYSICS = brisane::Config::getInt("physicsMode") == 1;
    Engine::makeFadeIn = [](double s) -> std::shared_ptr<brisane::Transition> {
        return std::make_shared<brisane::FadeInTransition>(s);
    };
    Engine::tweenFrameUpdate = &fw::Actuate::update;
    auto engine = std::make_shared<E>();
    Engine::engine = engine;
    brisane::Script::engine = engine.get();
    if (!attributes.empty()) {
        brisane::Data::get();
        for (const auto& [name, v] : attributes) brisane::GameModel::get()->gameAttributes->set(name, v);
    }
    return engine;
}

// Cleans up `engine` (when there is one), lets it go and puts back every
// static a run leaves set; with `keepGameData`, all but the loaded game
// data (pictures, sounds, resources, the game model), which takes most of
// a start.
inline void resetAfterRun(std::shared_ptr<brisane::Engine>& engine, bool keepGameData = false)
{
    using namespace brisane;
    if (engine) engine->cleanup();
    Engine::engine.reset();
    engine.reset();
    DefaultAssetLibrary::shutdownWorker();
    fw::Actuate::reset();
    Engine::resetStatics();
    Script::resetStatics();
    Actor::resetStatics();
    Collision::resetStatics();
    SoundChannel::resetStatics();
    Font::resetStatics();
    Utils::resetStatics();
    Input::resetStatics();
    if (!keepGameData) {
        Data::reset();
        GameModel::reset();
        fw::Assets::reset();
    }
    fw::Clock::reset();
    fw::SharedObject::setStorageFolder("");
}

} // namespace game_test
