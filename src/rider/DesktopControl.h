#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Player;

/// Drives the rider from a keyboard or a gamepad on desktop: arrows or WASD steer, accelerate and brake,
/// Space fires nitro and Shift lifts a wheelie; on a pad the left stick steers, the right and left triggers
/// accelerate and brake, A fires nitro and X lifts a wheelie (the shoulders do the same). It writes the
/// rider's input properties only when they change, since every write tells the rider's parts.
class DesktopControl : public Component {
public:
    /// How far a trigger must be pulled to count as held.
    static constexpr float TRIGGER_THRESHOLD = 0.3f;

    /// The rider to drive; empty drives Player::instance.
    Ref<Player> target;
    /// How fast keyboard steering swings from centre to full lock, per second (0: at once). A pad's stick
    /// is read as it is.
    float keyboardSteerRate = 8.0f;

    void Update() override;

private:
    float m_keyboardSteer = 0.0f;
};

} // namespace zorbel
