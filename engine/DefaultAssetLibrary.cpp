/*
 * Finds assets through the manifest, which maps IDs to paths and types, and reads them either at
 * once or on a worker thread. The load methods queue a message with a getter, an ID and a handler;
 * doWork() runs the getter on the worker and queues the result, and pollWorker() hands it to the
 * handler on the polling thread. poll() therefore has to be called regularly, or no queued load
 * starts or is delivered. The ID maps are read from both threads and guarded by mapsMutex_. With
 * live reload on, poll() also reads the manifest again when its file time grows.
 */
#include "engine/DefaultAssetLibrary.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/audio/Audio.h"
#include "framework/audio/Sound.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Font.h"
#include "framework/rt/Reflect.h"
#include "framework/rt/Serializer.h"
#include "framework/rt/Trace.h"

namespace brisane {

namespace fs = std::filesystem;
using fw::AssetType;
using fw::Dynamic;

// Counts of loads delivered and loads queued; their difference is what is still under way. The
// worker does not touch them: queueWork() raises one, pollWorker() the other.
int DefaultAssetLibrary::loaded = 0;
int DefaultAssetLibrary::loading = 0;
DefaultAssetLibrary::Queue DefaultAssetLibrary::workerIncomingQueue;
DefaultAssetLibrary::Queue DefaultAssetLibrary::workerResult;

namespace {
constexpr int kReloadIntervalMs = 2000;

bool isMessage(const Dynamic& v, const char* text) { return v.isString() && v.asString() == text; }

std::optional<std::vector<uint8_t>> readFile(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    // Opened at its end, so that tellg() gives the size to reserve.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    auto size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file gives an empty vector, not nullopt, so callers can tell it from a missing one.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// The worker thread, stopped (told "EXIT" and joined) when forgotten or at
// exit, so no thread outlives the queues it reads.
struct Worker {
    std::thread thread;
    ~Worker() { stop(); }
    void stop()
    {
        if (!thread.joinable()) return;
        // The message goes in behind the work already queued, so the worker still carries out
        // those loads before it ends, and join() waits for them.
        DefaultAssetLibrary::workerIncomingQueue.push({Dynamic("EXIT")});
        thread.join();
    }
};

Worker& worker()
{
    // Made at the first call. When that comes after startup, the queues at namespace scope are
    // older and so are destroyed later than the worker.
    static Worker w;
    return w;
}

// A getter run on the worker: looks the asset up in the library (if it still
// exists) and returns a fresh value that nothing else holds.
template <class Get> Dynamic makeGetter(const DefaultAssetLibrary& lib, Get get)
{
    // A weak pointer, so that a queued load does not keep the library alive. If it is gone when
    // the worker gets there, the getter returns null; if not, lock() holds it for the length of
    // the read.
    std::weak_ptr<const fw::Object> weak = lib.weak_from_this();
    return fw::fn([weak, get](std::span<const Dynamic> a) -> Dynamic {
        auto self = weak.lock();
        if (!self || a.empty() || !a[0].isString()) return {};
        return get(static_cast<const DefaultAssetLibrary&>(*self), a[0].asString());
    });
}
} // namespace

// ---------------------------------------------------------------- queue

void DefaultAssetLibrary::Queue::push(std::initializer_list<Dynamic> values)
{
    push(std::vector<Dynamic>(values));
}

void DefaultAssetLibrary::Queue::push(std::vector<Dynamic>&& values)
{
    {
        // One lock covers all the values, so the parts of a message stay side by side even when
        // two threads push at once.
        std::lock_guard lock(mutex_);
        for (auto& v : values) values_.push_back(std::move(v));
    }
    ready_.notify_all();
}

Dynamic DefaultAssetLibrary::Queue::pop()
{
    // Blocks until a value is there; the condition is tested again after each wake-up, so a
    // spurious one does no harm.
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !values_.empty(); });
    Dynamic v = std::move(values_.front());
    values_.pop_front();
    return v;
}

std::optional<Dynamic> DefaultAssetLibrary::Queue::tryPop()
{
    std::lock_guard lock(mutex_);
    if (values_.empty()) return std::nullopt;
    Dynamic v = std::move(values_.front());
    values_.pop_front();
    return v;
}

void DefaultAssetLibrary::Queue::clear()
{
    std::lock_guard lock(mutex_);
    values_.clear();
}

// ---------------------------------------------------------------- library

DefaultAssetLibrary::DefaultAssetLibrary(std::vector<std::string> args)
{
    loadManifest();
    // The manifest is read with or without this argument, which only turns on the watching of its
    // file.
    if (std::find(args.begin(), args.end(), "-livereload") == args.end()) return;
    liveReload_ = true;
    std::error_code ec;
    manifestPath_ = fs::absolute("manifest", ec).string();
    // A manifest that is missing now counts as time 0: it is read once it appears.
    lastModified = manifestTime(manifestPath_).value_or(0);
}

std::optional<double> DefaultAssetLibrary::manifestTime(const std::string& file)
{
    std::error_code ec;
    auto t = fs::last_write_time(file, ec);
    if (ec) return std::nullopt;
    // Milliseconds on the file system's own clock, whose epoch is not fixed across platforms: fit
    // for comparing two file times, not for comparing with another clock.
    return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
}

namespace {
bool typeMatches(AssetType recorded, std::optional<AssetType> requested)
{
    // No request, or a request for BINARY, matches whatever is recorded, since any file can be
    // read as bytes. The rule is not symmetric: an asset recorded as BINARY also answers a request
    // for TEXT, but one recorded as TEXT does not answer one for SOUND.
    if (!requested || *requested == AssetType::BINARY || *requested == recorded) return true;
    auto audio = [](AssetType t) { return t == AssetType::SOUND || t == AssetType::MUSIC; };
    if (audio(*requested) && audio(recorded)) return true;
    return recorded == AssetType::BINARY && *requested == AssetType::TEXT;
}
} // namespace

bool DefaultAssetLibrary::exists(const std::string& id, std::optional<AssetType> type) const
{
    std::lock_guard lock(mapsMutex_);
    auto it = type_.find(id);
    return it != type_.end() && typeMatches(it->second, type);
}

std::optional<std::string> DefaultAssetLibrary::getPath(const std::string& id) const
{
    // The path is returned as a copy, so the lock is free again before the caller starts reading
    // the file.
    std::lock_guard lock(mapsMutex_);
    auto it = path_.find(id);
    if (it == path_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::vector<uint8_t>> DefaultAssetLibrary::getBytes(const std::string& id) const
{
    auto p = getPath(id);
    if (!p) return std::nullopt;
    return readFile(*p);
}

std::optional<std::string> DefaultAssetLibrary::getText(const std::string& id) const
{
    auto bytes = getBytes(id);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<fw::BitmapData> DefaultAssetLibrary::getBitmapData(const std::string& id) const
{
    auto p = getPath(id);
    if (!p) return nullptr;
    return fw::BitmapData::fromFile(*p);
}

std::shared_ptr<fw::BitmapData> DefaultAssetLibrary::getBitmapDataWhenDrawn(const std::string& id) const
{
    auto p = getPath(id);
    if (!p) return nullptr;
    return fw::BitmapData::fromFileWhenDrawn(*p);
}

std::shared_ptr<fw::Sound> DefaultAssetLibrary::getSound(const std::string& id) const
{
    // The type is looked up in a block of its own because getBytes() takes the same mutex again
    // through getPath().
    bool music = false;
    {
        std::lock_guard lock(mapsMutex_);
        auto it = type_.find(id);
        music = it != type_.end() && it->second == AssetType::MUSIC;
    }
    return fw::Sound::fromFile(getBytes(id), music);
}

std::vector<std::string> DefaultAssetLibrary::list(std::optional<AssetType> type) const
{
    std::lock_guard lock(mapsMutex_);
    std::vector<std::string> out;
    // Gives the IDs in the order they were first entered. The lookup with at() relies on enter()
    // adding an ID to type_ whenever it adds it to order_.
    for (const auto& id : order_)
        if (typeMatches(type_.at(id), type)) out.push_back(id);
    return out;
}

void DefaultAssetLibrary::enter(const Dynamic& record, size_t index)
{
    const std::string where = "record " + std::to_string(index);
    if (record.kind() != fw::Kind::Anon) throw fw::ScriptError(where + " is not an object");
    const auto& fields = record.asAnon()->fields;
    // All three fields and the type name are checked before the maps are touched, so a faulty
    // record leaves no half entry behind.
    auto text = [&](const char* name) {
        Dynamic v = fields.get(name);
        if (!v.isString()) throw fw::ScriptError(where + " has no text field \"" + name + "\"");
        return v.asString();
    };
    std::string id = text("id");
    std::string file = text("path");
    std::string typeName = text("type");
    auto type = fw::assetTypeFromName(typeName);
    if (!type) throw fw::ScriptError(where + " (\"" + id + "\") has the unknown asset type \"" + typeName + "\"");

    std::lock_guard lock(mapsMutex_);
    // An ID present in className_ is skipped, and the manifest cannot change its path or type.
    if (className_.count(id)) return;
    path_[id] = std::move(file);
    // emplace() succeeds for a new ID only, so order_ holds each ID once. If "a.png" is entered
    // again, it keeps its place in the list and takes the new path and type.
    if (type_.emplace(id, *type).second)
        order_.push_back(id);
    else
        type_[id] = *type;
}

// Adds to the maps and replaces in them but removes nothing: after a reload, an ID that the new
// manifest no longer names keeps its old entry. Faults are traced and not thrown, so the library
// can be built without a manifest.
void DefaultAssetLibrary::loadManifest()
{
    try {
        auto bytes = readFile("manifest");
        if (!bytes) {
            fw::trace(fw::Pos{"DefaultAssetLibrary", 5184}, "Warning: Could not load asset manifest (bytes was null)");
            return;
        }
        // An empty manifest counts as one without records and gives no warning.
        if (bytes->empty()) return;
        std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        // Records are entered as they are read, so those before a fault stay.
        fw::Unserializer reader(text);
        size_t index = 0;
        reader.readArray([&](const Dynamic& record) { enter(record, index++); });
        reader.finish();
    } catch (const std::exception& e) {
        fw::trace(fw::Pos{"DefaultAssetLibrary", 5190},
                  std::string("Warning: Could not load asset manifest (") + e.what() + ")");
    }
}

// ---------------------------------------------------------------- live reload

void DefaultAssetLibrary::poll(int nowMs)
{
    if (liveReload_) {
        // The first poll only sets the time of the first check. Polled first at 500, the library
        // looks at the file from 2500 on, then at least 2000 ms after that check.
        if (!nextTickMs_) {
            nextTickMs_ = nowMs + kReloadIntervalMs;
        } else if (nowMs >= *nextTickMs_) {
            nextTickMs_ = nowMs + kReloadIntervalMs;
            auto t = manifestTime(manifestPath_);
            // A manifest that cannot be looked at just now, for example while it is being
            // replaced, is passed over until the next check.
            if (t && *t > lastModified) {
                // Noted before the manifest is read, so a faulty one is reported once and not at
                // each check until it is changed again.
                lastModified = *t;
                loadManifest();
                if (onChange) onChange(*this, "change");
            }
        }
    }
    // Runs whether live reload is on or not, since queued loads depend on it.
    pollWorker();
}

// ---------------------------------------------------------------- worker

void DefaultAssetLibrary::queueWork(Dynamic getter, const std::string& id, Dynamic handler)
{
    std::vector<Dynamic> message;
    message.reserve(4);
    message.emplace_back("WORK");
    message.push_back(std::move(getter));
    message.emplace_back(id);
    message.push_back(std::move(handler));
    // The four parts go in with one push, in the order in which doWork() takes them out.
    workerIncomingQueue.push(std::move(message));
    // Raising this count is what makes the next pollWorker() start the worker; queueing alone
    // starts no thread.
    ++loading;
}

void DefaultAssetLibrary::loadBitmapData(const std::string& id, Dynamic handler)
{
    queueWork(makeGetter(*this,
                         [](const DefaultAssetLibrary& lib, const std::string& i) -> Dynamic {
                             auto bmp = lib.getBitmapData(i);
                             return bmp ? Dynamic(bmp) : Dynamic();
                         }),
              id, std::move(handler));
}

void DefaultAssetLibrary::loadBytes(const std::string& id, Dynamic handler)
{
    queueWork(makeGetter(*this,
                         [](const DefaultAssetLibrary& lib, const std::string& i) -> Dynamic {
                             auto bytes = lib.getBytes(i);
                             // The string carries the raw bytes, zeros included, so its length is
                             // the size of the file.
                             return bytes ? Dynamic(std::string(bytes->begin(), bytes->end())) : Dynamic();
                         }),
              id, std::move(handler));
}

void DefaultAssetLibrary::loadText(const std::string& id, Dynamic handler)
{
    // Bytes already travel as a byte text: the conversion keeps the value.
    loadBytes(id, fw::fn([handler](std::span<const Dynamic> a) -> Dynamic {
                  // pollWorker() sees this wrapper, which is not null, so the caller's handler has
                  // to be tested for null here.
                  if (!handler.isNull()) handler(a.empty() ? Dynamic() : a[0]);
                  return {};
              }));
}

namespace {
// An asset value for a handler: the object, or null.
template <class T> Dynamic orNull(const std::shared_ptr<T>& p) { return p ? Dynamic(p) : Dynamic(); }
} // namespace

void DefaultAssetLibrary::loadFont(const std::string& id, Dynamic handler)
{
    queueWork(makeGetter(*this, [](const DefaultAssetLibrary& lib, const std::string& i) { return orNull(lib.getFont(i)); }),
              id, std::move(handler));
}

void DefaultAssetLibrary::loadSound(const std::string& id, Dynamic handler)
{
    // The sound device opens here, on the main thread, not on the worker.
    fw::Audio::open();
    queueWork(makeGetter(*this, [](const DefaultAssetLibrary& lib, const std::string& i) { return orNull(lib.getSound(i)); }),
              id, std::move(handler));
}

void DefaultAssetLibrary::loadMusic(const std::string& id, Dynamic handler)
{
    // As in loadSound(), the device is opened before the work is queued, so it is ready when the
    // worker reads the music.
    fw::Audio::open();
    queueWork(makeGetter(*this, [](const DefaultAssetLibrary& lib, const std::string& i) { return orNull(lib.getMusic(i)); }),
              id, std::move(handler));
}

void DefaultAssetLibrary::doWork()
{
    for (;;) {
        Dynamic message = workerIncomingQueue.pop();
        if (isMessage(message, "EXIT")) return;
        // Anything other than the head of a message is dropped, which brings the worker back in
        // step at the next "WORK".
        if (!isMessage(message, "WORK")) continue;
        // These calls cannot wait for long: the whole message was pushed under one lock, so its
        // other parts are there once its head is.
        Dynamic getter = workerIncomingQueue.pop();
        Dynamic id = workerIncomingQueue.pop();
        Dynamic handler = workerIncomingQueue.pop();
        Dynamic asset;
        try {
            // The file is read here with no queue lock held, so the main thread can go on queueing
            // and polling meanwhile.
            asset = getter(id);
        } catch (const std::exception&) {
            asset = Dynamic(); // a failed load delivers null
        }
        // Lets go of the worker's getter before the result can be seen by the polling thread.
        getter = Dynamic();
        std::vector<Dynamic> result;
        result.reserve(3);
        result.emplace_back("RESULT");
        result.push_back(std::move(asset));
        result.push_back(std::move(handler));
        workerResult.push(std::move(result));
    }
}

void DefaultAssetLibrary::pollWorker()
{
    Worker& w = worker();
    if (loaded < loading) {
        // After stop() the thread is no longer joinable, so a later load starts a new one here.
        if (!w.thread.joinable()) w.thread = std::thread(doWork);
        for (;;) {
            // tryPop() keeps the polling thread from waiting for a load still under way. The two
            // pop() calls below may block but do not, because doWork() pushes the three parts of a
            // result together.
            auto head = workerResult.tryPop();
            if (!head || !isMessage(*head, "RESULT")) break;
            // Counted before the handler runs, which may itself queue more loads. With 3 queued
            // and 2 results in, loaded stands at 2 and the worker stays; after the third, the next
            // poll finds 3 and 3 and stops it.
            ++loaded;
            Dynamic asset = workerResult.pop();
            Dynamic handler = workerResult.pop();
            if (!handler.isNull()) handler(asset);
        }
    } else if (w.thread.joinable()) {
        // Every load is delivered, so the worker is idle: it ends at once.
        w.stop();
    }
}

void DefaultAssetLibrary::shutdownWorker()
{
    // The worker is stopped first, since it may still push results until it is joined; then both
    // queues are emptied. Handlers of results not yet delivered are dropped without being called.
    worker().stop();
    workerIncomingQueue.clear();
    workerResult.clear();
    loaded = loading = 0;
}

bool DefaultAssetLibrary::hasWorker() { return worker().thread.joinable(); }

const fw::ClassInfo& DefaultAssetLibrary::staticClassInfo()
{
    // Built once, at the first call; the load methods named here can be called by name through
    // reflection.
    static const fw::ClassInfo info = fw::ClassBuilder<DefaultAssetLibrary>("DefaultAssetLibrary", &fw::Object::staticClassInfo())
                                          .ctor()
                                          .method("loadManifest", &DefaultAssetLibrary::loadManifest)
                                          .method("loadFont", &DefaultAssetLibrary::loadFont)
                                          .method("loadSound", &DefaultAssetLibrary::loadSound)
                                          .method("loadMusic", &DefaultAssetLibrary::loadMusic)
                                          .build();
    return info;
}

} // namespace brisane
