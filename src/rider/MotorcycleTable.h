#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rider/EngineElement.h"
#include "rider/JumpElement.h"
#include "rider/NitroElement.h"
#include "rider/ShieldElement.h"

namespace zorbel {

/// The upgrade tables of one motorcycle model, each indexed by the saved upgrade level.
struct MotorcycleTable {
    /// The model's number, 0 to 9 (as PlayerMotocycle).
    int32_t model = 0;
    std::string name;
    /// Garage price in coins (0: not for sale) and the skulls the player must hold to buy it.
    int32_t price = 0;
    int32_t blockSkulls = 0;
    std::vector<EngineElement> engine;
    std::vector<JumpElement> jump;
    std::vector<NitroElement> nitro;
    std::vector<ShieldElement> shield;

    bool operator==(const MotorcycleTable&) const = default;
};

} // namespace zorbel
