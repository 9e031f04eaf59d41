#pragma once

#include <array>
#include <string>

#include "engine/math/Color.h"
#include "progress/BoostType.h"

namespace zorbel {

class BoostManager;

/// What the pre-race page and the HUD show of one power.
struct PowerShopRow {
    int price = 500;
    int max = 5;
    Color color = Color::white;
    /// Sprite name of the power's icon.
    std::string logo;
};

/// The powers' authored numbers (content/powers.json): shop rows, durations and each power's own tunables.
/// The defaults are the game's own values, used whole when the file can't be used.
struct PowerTables {
    /// Shop rows indexed by BoostType.
    std::array<PowerShopRow, 4> shop{};

    float godHandDuration = 3.0f;
    std::string godHandMissEvent = "power_godhand_miss";

    float nitroDuration = 3.0f;
    float nitroAcceleration = 10.0f;
    float nitroDeAcceleration = 10.0f;
    float nitroMaxSpeed = 100.0f;

    float ufoSpeed = 25.0f;
    float ufoAnimDuration = 2.0f;

    float teleportDistance = 100.0f;
    float teleportDelay = 0.5f;
    float teleportDuration = 1.0f;
    std::string teleportStartEvent = "power_teleport_start";
    std::string teleportEndEvent = "power_teleport_end";

    const PowerShopRow& Row(BoostType type) const { return shop[static_cast<std::size_t>(type)]; }
    PowerShopRow& Row(BoostType type) { return shop[static_cast<std::size_t>(type)]; }

    /// The file's tables, or the defaults (with every problem logged) when it can't be used.
    static PowerTables LoadOrDefaults(const std::string& path);
    /// Gives the manager's four powers these numbers.
    void ApplyTo(BoostManager& manager) const;
};

} // namespace zorbel
