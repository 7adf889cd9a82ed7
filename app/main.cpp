// Process entry: registers every class, then opens the window. Errors that
// escape before the window exists end in the "Error" box and exit code -1;
// errors inside the window's callbacks are the application's (exit code 1).

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <random>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/registerAll.h"
#include "engine/Config.h"
#include "engine/Data.h"
#include "engine/DefaultAssetLibrary.h"
#include "engine/Engine.h"
#include "engine/Universal.h"
#include "engine/graphics/transitions/BubblesTransition.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorType.h"
#include "engine/models/Scene.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorManager.h"
#include "engine/behavior/Script.h"
#include "engine/io/XmlAccess.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Stage.h"
#include "framework/rt/Object.h"
#include "framework/system/Application.h"
#include "framework/system/Assets.h"
#include "framework/system/Clock.h"
#include "framework/system/Files.h"
#include "framework/system/Memory.h"
#include "framework/system/MessageBox.h"

namespace {

std::vector<std::string> gArgs;

// Test hook: YORVANE_STATE_HASH=file writes the engine's state fingerprint of
// the last frame to `file` (16 hex digits), to compare runs for reproducibility.
// A relative path is taken from the folder the program was started in.
const char* stateHashFile()
{
    const char* path = std::getenv("YORVANE_STATE_HASH");
    return path && *path ? path : nullptr;
}

uint64_t gStateHash = 0;

// False (with the reason on standard error) when the fingerprint cannot be written.
bool writeStateHash()
{
    const char* asked = stateHashFile();
    if (!asked) return true;
    const std::string path = fw::Files::fromStartFolder(asked);
    FILE* f = std::fopen(path.c_str(), "w");
    bool written = f && std::fprintf(f, "%016llx\n", static_cast<unsigned long long>(gStateHash)) > 0;
    if (f) written = std::fclose(f) == 0 && written;
    if (!written) std::fprintf(stderr, "YORVANE_STATE_HASH: could not write \"%s\": %s\n", path.c_str(), std::strerror(errno));
    return written;
}

// Test hook: YORVANE_PROBE=N prints, every N frames, the frame, the scene and
// every live actor of the player's group (0): its type, position, velocity and
// animation. Used to write and check replays of controls.
int probeEvery()
{
    const char* v = std::getenv("YORVANE_PROBE");
    if (!v || !*v) return 0;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (*end != '\0' || n < 1 || n > 1000000) {
        std::fprintf(stderr, "YORVANE_PROBE: expected a whole number of frames from 1, got \"%s\"\n", v);
        std::exit(1);
    }
    return int(n);
}

void probe(int frame)
{
    brisane::Engine* e = brisane::Engine::engine.get();
    if (!e || !e->scene) return;
    std::printf("probe %d scene %d%s", frame, e->scene->ID, brisane::Engine::paused ? " paused" : "");
    e->allActors.forEach([](int, const std::shared_ptr<brisane::Actor>& a) {
        if (!a || a->dead || a->recycled || a->getGroupID() != 0) return;
        auto type = a->getType();
        std::printf(" | type %d at %.1f,%.1f v %.1f,%.1f %s", type ? type->ID : -1, a->getX(false), a->getY(false),
                    a->getXVelocity(), a->getYVelocity(), a->getAnimation().c_str());
    });
    std::printf("\n");
    std::fflush(stdout);
}

// Test hook: YORVANE_CLASS_LOG=file writes, at exit, every script class
// (behaviours, actor-type scripts, scene scripts) the run made an instance
// of, one a line, sorted, each once, with the most the player met of it:
// "<class> made", "<class> seen" (an actor carrying it was drawn inside the
// view; a scene script, its scene played) or "<class> touched" (an actor
// carrying it touched the player's). A relative path is taken from the
// folder the program was started in.
enum class Met { Made, Seen, Touched };
std::string gClassLog;
std::map<std::string, Met> gClassesMade;

void noteMet(const brisane::BehaviorManager& behaviours, brisane::Engine::Met how)
{
    const Met level = how == brisane::Engine::Met::Touched ? Met::Touched : Met::Seen;
    for (const auto& b : behaviours.behaviors) {
        if (!b) continue;
        const fw::ClassInfo* c = b->script ? &b->script->classInfo() : b->cls;
        if (!c || !c->isA(brisane::Script::staticClassInfo())) continue;
        Met& m = gClassesMade[c->name()];
        if (m < level) m = level;
    }
}

void recordClassesIfAsked()
{
    const char* path = std::getenv("YORVANE_CLASS_LOG");
    if (!path || !*path) return;
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(path, ec);
    gClassLog = ec ? std::string(path) : whole.string();
    fw::Registry::get().setCreationObserver([](const fw::ClassInfo& c) {
        if (c.isA(brisane::Script::staticClassInfo())) gClassesMade.try_emplace(c.name(), Met::Made);
    });
    brisane::Engine::metObserver = noteMet;
}

// False (with the reason on standard error) when the log cannot be written.
bool writeClassLog()
{
    if (gClassLog.empty()) return true;
    const char* path = gClassLog.c_str();
    fw::Registry::get().setCreationObserver(nullptr);
    brisane::Engine::metObserver = nullptr;
    FILE* f = std::fopen(path, "w");
    bool written = f != nullptr;
    static const char* const kMet[] = {"made", "seen", "touched"};
    for (const auto& [name, met] : gClassesMade)
        if (written) written = std::fprintf(f, "%s %s\n", name.c_str(), kMet[int(met)]) >= 0;
    if (f) written = std::fclose(f) == 0 && written;
    if (!written) std::fprintf(stderr, "YORVANE_CLASS_LOG: could not write \"%s\": %s\n", path, std::strerror(errno));
    return written;
}

// Test hook: YORVANE_MEMORY_LOG=file writes, at exit, the peak of the
// process's resident memory and the decoded bytes of the pictures the game
// data holds that were read (a sprite sheet is read when first drawn) by
// the end of the frame that was most resident: "peak <KiB> KiB, pictures
// <bytes> bytes". A relative path is taken from the folder the program was
// started in.
std::string gMemoryLog;
int64_t gMostResident = 0, gPicturesThen = 0;

int64_t picturesRead()
{
    auto data = brisane::Data::instance;
    if (!data || !data->resourceAssets) return 0;
    int64_t bytes = 0;
    for (const auto& [key, value] : data->resourceAssets->entries())
        if (auto picture = value.tryAs<fw::BitmapData>(); picture && picture->pixelsRead())
            bytes += int64_t(picture->width()) * picture->height() * 4;
    return bytes;
}

void sampleMemoryIfAsked(fw::Stage* stage)
{
    const char* path = std::getenv("YORVANE_MEMORY_LOG");
    if (!path || !*path || !gMemoryLog.empty()) return;
    std::error_code ec;
    const std::filesystem::path whole = std::filesystem::absolute(path, ec);
    gMemoryLog = ec ? std::string(path) : whole.string();
    stage->on(fw::Event::ENTER_FRAME, [](fw::Event&) {
        if (const int64_t now = fw::Memory::residentBytes(); now > gMostResident) {
            gMostResident = now;
            gPicturesThen = picturesRead();
        }
    });
}

// False (with the reason on standard error) when the log cannot be written.
bool writeMemoryLog()
{
    if (gMemoryLog.empty()) return true;
    FILE* f = std::fopen(gMemoryLog.c_str(), "w");
    bool written = f && std::fprintf(f, "peak %lld KiB, pictures %lld bytes\n",
                                     (long long)(fw::Memory::peakResidentBytes() / 1024), (long long)gPicturesThen) > 0;
    if (f) written = std::fclose(f) == 0 && written;
    if (!written)
        std::fprintf(stderr, "YORVANE_MEMORY_LOG: could not write \"%s\": %s\n", gMemoryLog.c_str(), std::strerror(errno));
    return written;
}

// Test hook: YORVANE_START_SCENE=ID begins the game at scene ID of the scene
// list instead of its first scene. A value that is not the ID of a listed
// scene ends the run with exit code 1; false then.
bool startSceneIfAsked()
{
    const char* v = std::getenv("YORVANE_START_SCENE");
    if (!v || !*v) return true;
    const char* list = brisane::Data::SCENE_FILE;
    auto refuse = [&](const std::string& why) {
        std::fprintf(stderr, "YORVANE_START_SCENE: %s\n", why.c_str());
        fw::Application::quit(1);
        return false;
    };
    char* end = nullptr;
    errno = 0;
    const long id = std::strtol(v, &end, 10);
    if (*end != '\0' || errno == ERANGE || id < INT_MIN || id > INT_MAX)
        return refuse(std::string("expected the ID of a scene of ") + list + ", got \"" + v + "\"");
    const auto text = fw::Assets::getText(list);
    if (!text) return refuse(std::string("the scene list ") + list + " cannot be read");
    bool listed = false;
    try {
        for (const brisane::XmlAccess& e : brisane::XmlAccess::parse(*text, list).elements())
            listed = listed || e.attInt("id") == id;
    } catch (const std::exception& e) {
        return refuse(e.what());
    }
    if (!listed) return refuse(std::string(list) + " has no scene " + std::to_string(id));
    brisane::Config::set("initSceneID", int(id));
    return true;
}

// Under the fixed clock (YORVANE_FIXED_STEP_MS) a run is meant to repeat
// exactly: the engine's random numbers come from a fixed seed then.
void seedRandomForFixedClock()
{
    if (fw::Application::config().fixedStepMs <= 0) return;
    auto engineDraws = std::make_shared<std::mt19937_64>(1);
    brisane::Engine::random = [engineDraws] { return std::uniform_real_distribution<double>(0, 1)(*engineDraws); };
    auto bubbleDraws = std::make_shared<std::mt19937_64>(2);
    brisane::BubblesTransition::random = [bubbleDraws] {
        return std::uniform_real_distribution<double>(0, 1)(*bubbleDraws);
    };
}

// Test hook: YORVANE_FAIL_AT=register makes class registration throw, to
// exercise the path that ends in the "Error" box.
void failIfAsked(const char* where)
{
    const char* at = std::getenv("YORVANE_FAIL_AT");
    if (at && std::string(at) == where) throw std::runtime_error(std::string("Failure requested at ") + where);
}

void onWindowReady()
{
    fw::Stage* stage = fw::Application::stage();
    stage->align = "TOP_LEFT";
    stage->scaleMode = "NO_SCALE";
    // A failure leaves the process in whatever folder it had.
    fw::Files::setWorkingDirectory(fw::Files::executableFolder());
    if (stateHashFile())
        stage->on(fw::Event::ENTER_FRAME, [](fw::Event&) {
            if (brisane::Engine::engine) gStateHash = brisane::Engine::engine->stateHash();
        });
    sampleMemoryIfAsked(stage);
    if (const int every = probeEvery())
        stage->on(fw::Event::ENTER_FRAME, [every](fw::Event&) {
            const int frame = fw::Application::frameCount();
            if (frame % every == 0) probe(frame);
        });
    static bool assetsReady = false;
    if (!assetsReady) {
        assetsReady = true;
        seedRandomForFixedClock();
        auto library = std::make_shared<brisane::DefaultAssetLibrary>(gArgs);
        fw::Assets::registerLibrary("default", library);
        // Each frame: the manifest's live reload and finished asynchronous loads.
        stage->on(fw::Event::ENTER_FRAME, [library](fw::Event&) {
            library->poll(fw::getTimer());
            brisane::DefaultAssetLibrary::pollWorker();
        });
    }
    if (!startSceneIfAsked()) return;
    // The main class is started through its static "main" when it has one.
    const fw::ClassInfo* mainClass = fw::Registry::get().find("Universal");
    bool hasMain = false;
    for (const auto& n : mainClass->staticNames()) hasMain = hasMain || n == "main";
    if (hasMain) {
        fw::Registry::get().callStatic("Universal", "main", {});
    } else {
        auto doc = std::dynamic_pointer_cast<fw::DisplayObject>(fw::Registry::get().create("DocumentClass"));
        if (doc) fw::Application::current()->addChild(doc);
    }
}

} // namespace

int main(int argc, char** argv)
{
    gArgs.assign(argv + 1, argv + argc);
    try {
        registerAll();
        failIfAsked("register");
        recordClassesIfAsked();
        fw::WindowConfig config; // 1200 x 660, 65 fps, black, "Yorvane"
        const int code = fw::Application::run(config, onWindowReady);
        brisane::Engine::shutdown();
        const bool hashWritten = writeStateHash();
        const bool memoryLogged = writeMemoryLog();
        const bool logWritten = writeClassLog();
        return hashWritten && memoryLogged && logWritten ? code : (code ? code : 1);
    } catch (const std::exception& e) {
        fw::showErrorBox(e.what());
        return -1;
    } catch (...) {
        fw::showErrorBox("Unknown error");
        return -1;
    }
}
