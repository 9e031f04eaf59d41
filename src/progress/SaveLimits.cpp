/*
 * Brings the values of a record into their allowed ranges, changing it in place. Enforce runs the
 * index checks and then the range checks, and both report to one Fixer, which counts the changes
 * and limits the log. Indices and times out of range fall back to 0, amounts move to the nearest
 * bound, and level entries with overlong names are removed. CheckIndex stands apart: it judges a
 * single index and changes nothing.
 */
#include "progress/SaveLimits.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "progress/BoostType.h"
#include "progress/GameData.h"

namespace zorbel {

namespace {

// Caps the detailed log lines for one record. Twenty changes give eight detailed lines and then
// one line with the total from Enforce.
constexpr int MAX_LOGGED = 8;

// Counts the values changed; a hostile save can hold thousands of bad ones, so the first few are named and
// the rest only counted.
class Fixer {
public:
    int fixed = 0;

    // Resets an index outside [0, maxIndex] to 0.
    void Index(std::int32_t& value, std::int32_t maxIndex, const std::string& where) {
        // Both ends are allowed: with a maxIndex of 2, the values 0, 1 and 2 stay, while -1 and 3
        // become 0.
        if (value >= 0 && value <= maxIndex) return;
        Note(Log::Cat("refused ", where, " = ", value, " (allowed 0..", maxIndex, "), using 0"));
        value = 0;
    }

    // T is deduced from the value and both bounds, so all three must have exactly the same type; a
    // float field needs 0.0f, not 0.
    template <typename T>
    void Clamp(T& value, T lo, T hi, const std::string& where) {
        if (value >= lo && value <= hi) return;
        const T clamped = std::clamp(value, lo, hi);
        Note(Log::Cat("clamped ", where, " = ", value, " to ", clamped, " (allowed ", lo, "..", hi, ")"));
        value = clamped;
    }

    // A time that no race can take (negative or longer than a day) reads as no time at all.
    void Time(float& seconds, const std::string& where) {
        // Written as a test for good values on purpose: NaN fails both comparisons and so is
        // reset. A test for "below 0 or above the limit" would let it through.
        if (seconds >= 0.0f && seconds <= SaveLimits::MAX_RACE_SECONDS) return;
        Note(Log::Cat("refused ", where, " = ", seconds, " s (allowed 0..", SaveLimits::MAX_RACE_SECONDS,
                      "), using 0"));
        seconds = 0.0f;
    }

    void Note(const std::string& what) {
        // The count rises on every call, logged or not. The eighth change sees 7 and is logged;
        // the ninth sees 8 and is only counted.
        if (fixed++ < MAX_LOGGED) Log::Error("Save: " + what);
    }
};

void FixIndices(GameData& data, Fixer& f) {
    f.Index(data.selectedShip, SaveLimits::MAX_SHIP_INDEX, "selectedShip");
    // The limit of 1 matches PlayerCharacter, whose values are 0 and 1. A new rider needs a higher
    // limit here, or its index would be reset to 0.
    f.Index(data.playerCharacter, 1, "playerCharacter");
    f.Index(data.controlMode, 1, "controlMode");
    f.Index(data.vsync, 2, "vsync");
    f.Index(data.skinHelmet, SaveLimits::MAX_ITEM_INDEX, "skinHelmet");
    for (std::size_t i = 0; i < data.ships.size(); ++i) {
        PlayerData& ship = data.ships[i];
        const std::string at = "ships[" + std::to_string(i) + "].";
        f.Index(ship.engine, SaveLimits::MAX_ITEM_INDEX, at + "engine");
        f.Index(ship.jump, SaveLimits::MAX_ITEM_INDEX, at + "jump");
        f.Index(ship.shield, SaveLimits::MAX_ITEM_INDEX, at + "shield");
        f.Index(ship.nitro, SaveLimits::MAX_ITEM_INDEX, at + "nitro");
        f.Index(ship.skin, SaveLimits::MAX_ITEM_INDEX, at + "skin");
    }
    for (std::size_t i = 0; i < data.characters.size(); ++i) {
        CharacterData& character = data.characters[i];
        const std::string at = "characters[" + std::to_string(i) + "].";
        f.Index(character.currentSkin, SaveLimits::MAX_ITEM_INDEX, at + "currentSkin");
        f.Index(character.skinHelmet, SaveLimits::MAX_ITEM_INDEX, at + "skinHelmet");
    }
    for (std::size_t i = 0; i < data.boosts.size(); ++i)
        f.Index(data.boosts[i].type, int(BoostType::Teleport), "boosts[" + std::to_string(i) + "].type");
}

void FixRanges(GameData& data, Fixer& f) {
    f.Clamp(data.skulls, 0, SaveLimits::MAX_SKULLS, "skulls");
    f.Clamp(data.sensibility, SaveLimits::MIN_SENSIBILITY, SaveLimits::MAX_SENSIBILITY, "sensibility");
    f.Clamp(data.audio.musicLevel, SaveLimits::MIN_VOLUME, SaveLimits::MAX_VOLUME, "audio.musicLevel");
    f.Clamp(data.audio.sfxLevel, SaveLimits::MIN_VOLUME, SaveLimits::MAX_VOLUME, "audio.sfxLevel");
    if (data.version.size() > SaveLimits::MAX_NAME_BYTES) {
        f.Note(Log::Cat("cut version (", data.version.size(), " bytes) to ", SaveLimits::MAX_NAME_BYTES));
        // On a character boundary: half a character would not read back as what was written.
        std::size_t cut = SaveLimits::MAX_NAME_BYTES;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until the
        // first byte dropped starts one. If a three-byte character starts one byte before the
        // limit, the cut steps back once and the whole character goes. Reading version[cut] is in
        // range because the text is longer than the limit.
        while (cut > 0 && (static_cast<unsigned char>(data.version[cut]) & 0xC0) == 0x80)
            --cut;
        data.version.resize(cut);
    }
    if (data.selectLevel.size() > SaveLimits::MAX_NAME_BYTES) {
        f.Note(Log::Cat("refused selectLevel (", data.selectLevel.size(), " bytes, at most ",
                        SaveLimits::MAX_NAME_BYTES, "), selecting none"));
        // Cleared rather than cut, since levels are found by name and a shortened name would no
        // longer be the one selected.
        data.selectLevel.clear();
    }
    for (std::size_t i = 0; i < data.ships.size(); ++i)
        f.Clamp(data.ships[i].km, 0.0f, SaveLimits::MAX_KM, "ships[" + std::to_string(i) + "].km");
    // No level can carry an overlong name, so such an entry is no level's: it goes.
    std::size_t kept = 0;
    // Closes the gaps in one pass and keeps the order; `kept` never passes `i`. If entry 1 of
    // three is dropped, entry 2 moves to place 1 and the final resize leaves two. Log messages use
    // `i`, the entry's place before the move.
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        LevelData& level = data.levels[i];
        const std::string at = "levels[" + std::to_string(i) + "].";
        if (level.name.size() > SaveLimits::MAX_NAME_BYTES) {
            f.Note(Log::Cat("refused ", at, "name (", level.name.size(), " bytes, at most ",
                            SaveLimits::MAX_NAME_BYTES, "), dropping the entry"));
            continue;
        }
        f.Time(level.bestTime, at + "bestTime");
        f.Time(level.lastTime, at + "lastTime");
        // The status is a set of bit flags, so the range admits combinations such as Completed |
        // Perfect = 2 + 4 = 6. A bad value is replaced whole, because the nearest number in range
        // would set flags that mean something else.
        if (level.status < 0 || level.status > SaveLimits::LEVEL_STATUS_BITS) {
            f.Note(Log::Cat("refused ", at, "status = ", level.status, " (allowed 0..",
                            SaveLimits::LEVEL_STATUS_BITS, "), the level reads as locked"));
            level.status = int(LevelStatus::Bloked);
        }
        // With the type's maximum as the upper bound, only negative counts are changed.
        f.Clamp(level.lastCombo, 0, std::numeric_limits<std::int32_t>::max(), at + "lastCombo");
        f.Clamp(level.attempts, 0, std::numeric_limits<std::int32_t>::max(), at + "attempts");
        // The test avoids moving an entry onto itself, which could empty its name.
        if (kept != i) data.levels[kept] = std::move(level);
        ++kept;
    }
    data.levels.resize(kept);
}

} // namespace

// The index is taken as 64 bits so that a large value is judged before it is narrowed: 4294967296
// cut to 32 bits would pass as 0. The caller must act on false.
bool SaveLimits::CheckIndex(std::int64_t index, std::int32_t maxIndex, const char* what) {
    if (index >= 0 && index <= maxIndex) return true;
    Log::Error(Log::Cat("GamePrefs: refused ", what, " index ", index, " (allowed 0..", maxIndex, ")"));
    return false;
}

// Returns the number of changes, dropped entries included; 0 means the record was left as it was.
int SaveLimits::Enforce(GameData& data) {
    Fixer f;
    FixIndices(data, f);
    FixRanges(data, f);
    if (f.fixed > MAX_LOGGED) Log::Error(Log::Cat("Save: changed ", f.fixed, " values in all"));
    return f.fixed;
}

} // namespace zorbel
