#pragma once
// The asset library registered as "default": maps asset IDs to files and
// types read from the "manifest" file in the working directory. Answers every
// query synchronously, loads assets on one worker thread on request, and with
// the command-line option "-livereload" re-reads the manifest when it changes.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/rt/Dynamic.h"
#include "framework/system/Assets.h"

namespace brisane {

class DefaultAssetLibrary : public fw::AssetLibrary {
    FW_CLASS_INFO
public:
    // `args` are the process's command-line arguments.
    explicit DefaultAssetLibrary(std::vector<std::string> args = {});

    bool exists(const std::string& id, std::optional<fw::AssetType> type) const override;
    std::optional<std::string> getPath(const std::string& id) const override;
    std::optional<std::vector<uint8_t>> getBytes(const std::string& id) const override;
    std::optional<std::string> getText(const std::string& id) const override;
    std::shared_ptr<fw::BitmapData> getBitmapData(const std::string& id) const override;
    std::shared_ptr<fw::BitmapData> getBitmapDataWhenDrawn(const std::string& id) const override;
    std::vector<std::string> list(std::optional<fw::AssetType> type) const override;
    // A sound from the recorded file: streamed while it plays when it is
    // recorded as MUSIC, else decoded whole. getMusic always streams.
    std::shared_ptr<fw::Sound> getSound(const std::string& id) const override;
    bool isLocal(const std::string&, std::optional<fw::AssetType>) const override { return true; }

    // (Re)reads "manifest"; faults are traced, records read before them stay.
    void loadManifest();

    // Asynchronous loads: `handler` (a function of one argument) receives the
    // asset on the main thread in a later pollWorker. Bytes arrive as a text
    // holding the raw bytes; a missing asset arrives as null.
    void loadBitmapData(const std::string& id, fw::Dynamic handler);
    void loadBytes(const std::string& id, fw::Dynamic handler);
    void loadText(const std::string& id, fw::Dynamic handler);
    void loadFont(const std::string& id, fw::Dynamic handler);
    void loadSound(const std::string& id, fw::Dynamic handler);
    void loadMusic(const std::string& id, fw::Dynamic handler);

    // Called by the application every frame with the clock in milliseconds:
    // runs the "-livereload" timer, then pollWorker.
    void poll(int nowMs);

    // Delivers finished asynchronous loads, starting the worker when loads
    // are outstanding and stopping it when none are.
    static void pollWorker();
    // Stops the worker and clears the load counters and queues (tests, exit).
    static void shutdownWorker();
    static bool hasWorker();

    // Manifest modification time (milliseconds) when last read; -livereload only.
    double lastModified = 0;

    // A queue of values shared between the main thread and the worker. Each
    // message is appended whole, so the reader never sees half of one.
    class Queue {
    public:
        void push(std::initializer_list<fw::Dynamic> values);
        void push(std::vector<fw::Dynamic>&& values);
        fw::Dynamic pop();                          // blocks
        std::optional<fw::Dynamic> tryPop();        // null when empty
        void clear();

    private:
        std::mutex mutex_;
        std::condition_variable ready_;
        std::deque<fw::Dynamic> values_;
    };

    static int loaded, loading;
    static Queue workerIncomingQueue, workerResult;

private:
    static std::optional<double> manifestTime(const std::string& file);
    void enter(const fw::Dynamic& record, size_t index);
    void queueWork(fw::Dynamic getter, const std::string& id, fw::Dynamic handler);
    static void doWork();

    // Guards the maps: the worker's getters read them.
    mutable std::mutex mapsMutex_;
    std::unordered_map<std::string, std::string> className_; // empty here: no compiled-in assets
    std::unordered_map<std::string, std::string> path_;
    std::unordered_map<std::string, fw::AssetType> type_;
    std::vector<std::string> order_; // IDs in the order first recorded, for list()

    bool liveReload_ = false;
    std::string manifestPath_;
    std::optional<int> nextTickMs_;
};

} // namespace brisane
