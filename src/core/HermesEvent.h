#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorbel {

/// Every event the race sends over the Hermes bus. The comment says what the broadcast carries.
enum class HermesEvent : int32_t {
    TimeOut = 0,                // none
    KillZoneEntered = 1,        // none
    PlayerDied = 2,             // DeathCause
    CoinPickUp = 3,             // int: coin value
    MinePickUp = 4,             // float: the mine's damage
    NitroPickUp = 5,            // float: nitro charge
    JumpPickUp = 6,             // float: the pickup's value
    ShieldPickUp = 7,           // none
    HealthPickUp = 8,           // none
    BoostPickUp = 9,            // none
    LevelStart = 10,            // reserved, never broadcast
    AddTimeBonus = 11,          // float: seconds
    LevelDone = 12,             // none
    StatsCrashEnemy = 13,       // none
    StatsCrashEnemyShield = 14, // none
    StatsJump = 15,             // none (reserved)
    StatsAddCombo = 16,         // none
    StatsAddOvertake = 17,      // none
    StatsAddCloseOvertake = 18, // none
    StatsResetOvertake = 19,    // none
    OnWheele = 20,              // none
    DisableAmbient = 21,        // reserved, never broadcast
    EnableAmbient = 22,         // reserved, never broadcast
    GameWin = 23,               // none
    GameLost = 24,              // none
    PlayerResurrect = 25,       // none
    Count = 26,                 // number of events; never broadcast
};

/// Number of real events (everything before `Count`).
inline constexpr std::size_t HERMES_EVENT_COUNT = static_cast<std::size_t>(HermesEvent::Count);

namespace hermes_names {
// Indexed by value; `Count` included so it prints by name too.
inline constexpr std::array<const char*, HERMES_EVENT_COUNT + 1> NAMES = {
    "TimeOut",
    "KillZoneEntered",
    "PlayerDied",
    "CoinPickUp",
    "MinePickUp",
    "NitroPickUp",
    "JumpPickUp",
    "ShieldPickUp",
    "HealthPickUp",
    "BoostPickUp",
    "LevelStart",
    "AddTimeBonus",
    "LevelDone",
    "StatsCrashEnemy",
    "StatsCrashEnemyShield",
    "StatsJump",
    "StatsAddCombo",
    "StatsAddOvertake",
    "StatsAddCloseOvertake",
    "StatsResetOvertake",
    "OnWheele",
    "DisableAmbient",
    "EnableAmbient",
    "GameWin",
    "GameLost",
    "PlayerResurrect",
    "Count",
};
} // namespace hermes_names

/// The event's name as written in the enumeration ("TimeOut"); empty for a value outside it.
constexpr const char* ToString(HermesEvent event) {
    const auto index = static_cast<uint32_t>(event);
    return index < hermes_names::NAMES.size() ? hermes_names::NAMES[index] : "";
}

/// The event with that exact name, for content files that name events; nothing when there is none.
constexpr std::optional<HermesEvent> HermesEventFromName(std::string_view name) {
    for (std::size_t i = 0; i < hermes_names::NAMES.size(); ++i)
        if (name == hermes_names::NAMES[i]) return static_cast<HermesEvent>(i);
    return std::nullopt;
}

} // namespace zorbel
