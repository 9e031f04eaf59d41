#pragma once

#include "app/models/Model.h"
#include "app/models/ModelLook.h"

namespace zorbel {

/// The powers' looks, built by code in a bright arcade style: the giant hand, the flying saucer with the
/// point that holds an abducted model, the saucer's projectile, the jump-ahead flash, the miss burst of the
/// hand and the nitro power's flame. Each model's root sits where the effect is placed (on the road, or at
/// the rider's origin).
class PowerModels {
public:
    /// Height of the saucer's body above the vehicle it takes.
    static constexpr float SAUCER_HEIGHT = 6.0f;

    PowerModels() = delete;

    /// A white cartoon glove, palm down, fingers towards +z; about 4 m long.
    static Model Hand(const ModelLook& look = {});
    /// A silver disc with a glass dome, a ring of lamps and a beam down to the ground below it; the root is
    /// on that ground, the disc SAUCER_HEIGHT above.
    static Model Saucer(const ModelLook& look = {});
    /// A glowing green orb in two rings, riding just above the road.
    static Model Projectile(const ModelLook& look = {});
    /// A column of cyan rings around the rider.
    static Model TeleportFlash(const ModelLook& look = {});
    /// An orange star burst on the road.
    static Model MissBurst(const ModelLook& look = {});
    /// Two blue-and-orange flames behind the rider.
    static Model NitroFlame(const ModelLook& look = {});
};

} // namespace zorbel
