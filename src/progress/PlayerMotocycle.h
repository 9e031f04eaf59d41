#pragma once

namespace zorbel {

/// The ten motorcycle models; the number indexes `GameData::ships`.
enum class PlayerMotocycle : int {
    Max = 0,
    IceCream = 1,
    FartBike = 2,
    Arnold = 3,
    GreenSamurai = 4,
    BaconCruiser = 5,
    SuperMoto = 6,
    Sparky = 7,
    Monster = 8,
    Panigale = 9,
};

} // namespace zorbel
