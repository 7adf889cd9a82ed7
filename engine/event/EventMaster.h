#pragma once
// Holds events that platform extensions report to the engine, sorted by
// kind, until they are consumed and cleared. Nothing posts events on the
// desktop, so the queue stays empty, but listeners can be tested against it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/rt/Object.h"

namespace brisane {

class BrisaneEvent : public fw::Object {
    FW_CLASS_INFO
public:
    BrisaneEvent() = default;
    BrisaneEvent(int type, std::string data1) : type(type), data1(std::move(data1)) {}
    int type = 0;
    std::string data1;
};

class EventMaster : public fw::Object {
    FW_CLASS_INFO
public:
    static constexpr int TYPE_ADS = 1;
    static constexpr int TYPE_GAMECENTER = 3;
    static constexpr int TYPE_KEYBOARD = 4;

    EventMaster();
    void addAdEvent(std::shared_ptr<BrisaneEvent> e) { eventTable[TYPE_ADS].push_back(std::move(e)); }
    void addGameCenterEvent(std::shared_ptr<BrisaneEvent> e) { eventTable[TYPE_GAMECENTER].push_back(std::move(e)); }
    void addKeyboardEvent(std::shared_ptr<BrisaneEvent> e) { eventTable[TYPE_KEYBOARD].push_back(std::move(e)); }
    // Empties every kind's array; the arrays themselves remain.
    void clear();

    std::map<int, std::vector<std::shared_ptr<BrisaneEvent>>> eventTable;
};

} // namespace brisane
