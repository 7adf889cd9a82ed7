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
    // Event codes.
    static constexpr int AD_USER_OPEN = 100;
    static constexpr int AD_USER_CLOSE = 101;
    static constexpr int AD_LOADED = 102;
    static constexpr int AD_FAILED = 103;
    static constexpr int AD_CLICKED = 104;
    static constexpr int FULL_AD_USER_OPEN = 105;
    static constexpr int FULL_AD_USER_CLOSE = 106;
    static constexpr int FULL_AD_LOADED = 107;
    static constexpr int FULL_AD_FAILED = 108;
    static constexpr int FULL_AD_CLICKED = 109;
    static constexpr int GAME_CENTER_READY = 300;
    static constexpr int GAME_CENTER_SCORE = 301;
    static constexpr int GAME_CENTER_ACHIEVEMENT = 302;
    static constexpr int GAME_CENTER_ACHIEVEMENT_RESET = 303;
    static constexpr int GAME_CENTER_READY_FAIL = 304;
    static constexpr int GAME_CENTER_SCORE_FAIL = 305;
    static constexpr int GAME_CENTER_ACHIEVEMENT_FAIL = 306;
    static constexpr int GAME_CENTER_ACHIEVEMENT_RESET_FAIL = 307;
    static constexpr int KEYBOARD_EVENT = 400;
    static constexpr int KEYBOARD_DONE = 401;
    static constexpr int KEYBOARD_SHOW = 402;
    static constexpr int KEYBOARD_HIDE = 403;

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
