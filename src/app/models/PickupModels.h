#pragma once

#include "app/models/Model.h"
#include "app/models/ModelLook.h"

namespace zorbel {

/// The things that lie on the road for the rider to take.
enum class PickupKind { Coin = 0, Health = 1, Shield = 2, Nitro = 3, Jump = 4, Mine = 5, Boost = 6 };

/// Pickups with their origin on the road surface. The part "Item" holds the mesh, centred on its own origin
/// so it spins and bobs in place; the mine adds a blinking "Light" under it. Coins glow (drawn unlit) and the
/// boost pad's arrows light up, so both read at speed.
class PickupModels {
public:
    static constexpr int KIND_COUNT = 7;
    /// Height of a floating pickup's centre above the road.
    static constexpr float ITEM_HEIGHT = 0.8f;

    static Model Pickup(PickupKind kind, const ModelLook& look = {});
};

} // namespace zorbel
