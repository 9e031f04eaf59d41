#pragma once

#include <cstdint>
#include <vector>

namespace zorbel {

/// What the player has of one motorcycle: ownership, upgrade levels, odometer, paints.
struct PlayerData {
    bool enable = false;
    std::int32_t jump = 0;
    std::int32_t engine = 0;
    std::int32_t shield = 0;
    std::int32_t nitro = 0;
    float km = 0.0f;
    std::vector<bool> shipPaints;
    std::int32_t skinShip = 0;
    std::int32_t skinCharacter = 0;
    std::int32_t skin = 0;
    std::uint64_t travelDistance = 0;

    friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

} // namespace zorbel
