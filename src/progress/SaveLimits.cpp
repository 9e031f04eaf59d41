/*
 * Checks index-like numbers against inclusive ranges that start at zero. CheckIndex judges a
 * single index and leaves the reaction to its caller, while RefuseBadIndices walks a whole record
 * and changes bad values to 0 in place. That walk passes one counter through its calls to Fix,
 * which limits the logging and becomes the result.
 */
#include "progress/SaveLimits.h"

#include <string>

#include "engine/Log.h"
#include "progress/BoostType.h"
#include "progress/GameData.h"

namespace zorbel {

namespace {

constexpr int MAX_LOGGED = 8;

// Resets one value outside [0, maxIndex]; `where` names it in the log. A hostile save can hold thousands of
// bad values: the first few are named, the rest only counted.
void Fix(std::int32_t& value, std::int32_t maxIndex, const std::string& where, int& fixed) {
    if (value >= 0 && value <= maxIndex) return;
    // The counter rises whether or not a line is logged: with ten bad values, eight are named, and
    // the closing line reports 10.
    if (fixed++ < MAX_LOGGED)
        Log::Error(Log::Cat("Save: refused ", where, " = ", value, " (allowed 0..", maxIndex, "), using 0"));
    value = 0;
}

} // namespace

// The 64-bit parameter lets a wide index be compared before it is narrowed; 4294967296 cut to 32
// bits would be 0 and pass.
bool SaveLimits::CheckIndex(std::int64_t index, std::int32_t maxIndex, const char* what) {
    if (index >= 0 && index <= maxIndex) return true;
    Log::Error(Log::Cat("GamePrefs: refused ", what, " index ", index, " (allowed 0..", maxIndex, ")"));
    return false;
}

int SaveLimits::RefuseBadIndices(GameData& data) {
    int fixed = 0;
    Fix(data.selectedShip, MAX_SHIP_INDEX, "selectedShip", fixed);
    Fix(data.playerCharacter, 1, "playerCharacter", fixed);
    Fix(data.controlMode, 1, "controlMode", fixed);
    Fix(data.vsync, 2, "vsync", fixed);
    Fix(data.skinHelmet, MAX_ITEM_INDEX, "skinHelmet", fixed);
    for (std::size_t i = 0; i < data.ships.size(); ++i) {
        PlayerData& ship = data.ships[i];
        std::string at = "ships[" + std::to_string(i) + "].";
        Fix(ship.engine, MAX_ITEM_INDEX, at + "engine", fixed);
        Fix(ship.jump, MAX_ITEM_INDEX, at + "jump", fixed);
        Fix(ship.shield, MAX_ITEM_INDEX, at + "shield", fixed);
        Fix(ship.nitro, MAX_ITEM_INDEX, at + "nitro", fixed);
        Fix(ship.skin, MAX_ITEM_INDEX, at + "skin", fixed);
    }
    for (std::size_t i = 0; i < data.characters.size(); ++i) {
        CharacterData& character = data.characters[i];
        std::string at = "characters[" + std::to_string(i) + "].";
        Fix(character.currentSkin, MAX_ITEM_INDEX, at + "currentSkin", fixed);
        Fix(character.skinHelmet, MAX_ITEM_INDEX, at + "skinHelmet", fixed);
    }
    // Teleport's number is the upper bound here, so a boost type numbered above it would be reset
    // to 0 until this bound is moved.
    for (std::size_t i = 0; i < data.boosts.size(); ++i)
        Fix(data.boosts[i].type, int(BoostType::Teleport), "boosts[" + std::to_string(i) + "].type", fixed);
    if (fixed > MAX_LOGGED) Log::Error(Log::Cat("Save: refused ", fixed, " values in all"));
    return fixed;
}

} // namespace zorbel
