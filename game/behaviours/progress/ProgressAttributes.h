#pragma once
// The game attributes that keep the player's progress, and the few ways the
// progress behaviours read and change them. Values live in the engine's
// game-attribute map; nothing here saves.

#include <functional>
#include <string>

#include "framework/rt/Dynamic.h"

namespace scripts::progress {

// Numbers.
inline constexpr const char* Coin = "Coin";
inline constexpr const char* TotalCoin = "Total Coin";
inline constexpr const char* Player2Coin = "Player 2 Coin";
inline constexpr const char* CoinsSpent = "Coins Spent";
inline constexpr const char* TotalNeko = "Total Neko";
inline constexpr const char* TotalTapes = "Total Tapes";
inline constexpr const char* TotalBones = "Total Bones";
inline constexpr const char* SavedCoins = "Saved Coins";
inline constexpr const char* PlayerX = "Player X";
inline constexpr const char* PlayerY = "Player Y";
inline constexpr const char* ExitCount = "Exit Count";
inline constexpr const char* PreviousTempleRoomNumber = "Previous Temple Room Number";
// A boolean and a text.
inline constexpr const char* Checkpoint = "Checkpoint";
inline constexpr const char* Cutscene = "Cutscene";
// Lists of texts.
inline constexpr const char* GameList = "Game List";
inline constexpr const char* ItemList = "Item List";
inline constexpr const char* LevelSpecificList = "Level Specific List";
inline constexpr const char* TapesPlayed = "Tapes Played";

// The scene behaviour that restarts a level at its statue.
inline constexpr const char* CheckpointBehaviour = "Checkpoint";

// The save file of the player's progress.
inline constexpr const char* SaveFile = "mySave";

// Adds `delta` to a numeric attribute; a missing value counts as 0, and a
// whole number stays a whole number.
void addTo(const std::string& name, int delta);
// The list held by a list attribute, or null when it holds none.
fw::ArrayPtr list(const std::string& name);
// Whether the list attribute holds an entry equal to `entry` (false when it
// holds no list).
bool listHas(const std::string& name, const fw::Dynamic& entry);
// Appends `entry` to the list attribute; nothing when it holds no list.
void append(const std::string& name, const fw::Dynamic& entry);
// Whether the attribute holds exactly the boolean true.
bool isTrue(const std::string& name);

// Loads the save file into the game attributes, holds what it brought to
// the kinds and ranges below (checkLoaded), then calls `then` with the
// load's success.
void loadProgress(std::function<void(bool)> then = {});
// Holds the game's saved lists and numbers to their kinds: a list attribute
// that holds no list, or a number attribute that holds no number (or NaN),
// takes its default from the game data; a count below 0 becomes 0, one
// beyond the whole-number range the largest whole number, and a position
// that is infinite its default. Each mended attribute is traced, naming
// the save `saveName` it came from.
void checkLoaded(const std::string& saveName);

} // namespace scripts::progress
