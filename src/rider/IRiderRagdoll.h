#pragma once

#include "engine/math/Vector3.h"

namespace zorbel {

/// What a death by zero health and a resurrection ask of the rider's body (PlayerRagdoll).
class IRiderRagdoll {
public:
    virtual ~IRiderRagdoll() = default;
    /// Throws the rider's body into its ragdoll with this impulse.
    virtual void EnableRagdoll(const Vector3& force) = 0;
    /// The body goes back to its animation; its bones leave the physics world.
    virtual void DisableRagdoll() = 0;
};

} // namespace zorbel
