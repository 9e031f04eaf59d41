#pragma once

namespace zorbel {

/// What the race camera reads of the rider each frame besides its pose: the input flags that change the
/// framing and the field of view, the ground state, and the engine's speed and torque band.
class ICameraRider {
public:
    virtual ~ICameraRider() = default;
    virtual bool Accelerate() const = 0;
    virtual bool Brake() const = 0;
    virtual bool Nitro() const = 0;
    virtual bool Jump() const = 0;
    /// The steering input, -1 (left) to 1 (right).
    virtual float Steer() const = 0;
    /// Airborne after a take-off.
    virtual bool IsFlying() const = 0;
    /// The engine's speed (without the boost pad).
    virtual float Speed() const = 0;
    /// The torque of the engine's current band.
    virtual float Torque() const = 0;
    /// The field of view that goes with the engine's current band.
    virtual float TorqueFOV() const = 0;
};

} // namespace zorbel
