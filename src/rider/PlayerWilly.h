#pragma once

#include "engine/Component.h"
#include "rider/IPlayerBrake.h"
#include "rider/IPlayerWheelie.h"
#include "rider/IRiderAnimation.h"
#include "rider/IRiderControl.h"
#include "rider/RiderPart.h"

namespace zorbel {

/// The wheelie: a balance game on a lift between 0 and 1. Holding accelerate raises the lift, coasting lowers
/// it; the rider ends the wheelie when the lift is almost gone and tips over when it is almost full.
class PlayerWilly : public Component, public IPlayerBrake, public IPlayerWheelie {
public:
    /// Lift gained per second while accelerating.
    float dampUp = 0.5f;
    /// Lift lost per second otherwise.
    float dampDown = 0.5f;
    /// The lift at the start of a wheelie.
    float magnitude = 0.2f;

    /// The current lift; the HUD's wheelie bar shows it.
    float Magnitude() const { return m_magnitude; }

    /// The Wheelie input: true starts the lift at `magnitude`.
    void SetWheelie(bool value) override;
    /// Any brake input, pressed or released, drops the lift to nothing.
    void SetBrake(bool value) override;

    /// Brings an up wheelie down normally; does nothing without one.
    void End();
    /// Tips an up wheelie over; does nothing without one.
    void Fall();

    void Start() override;
    void Update() override;

private:
    void FindParts();

    float m_magnitude = 0.0f;
    bool m_partsFound = false;
    RiderPart<IRiderControl> m_rider;
    RiderPart<IRiderAnimation> m_animation;
};

} // namespace zorbel
