#pragma once

#include "engine/Component.h"
#include "rider/IPlayerEffects.h"
#include "rider/IRiderAnimation.h"
#include "rider/RiderPart.h"

namespace zorbel {

class ItemBoost;

/// The extra speed of a boost pad: it holds for the pad's duration, then fades. The rider adds Speed() to its
/// forward speed on the ground.
class PlayerBoost : public Component {
public:
    float maxBoostSpeed = 100.0f;
    /// Fade of the pad speed once the pad's time is up, units/s².
    float deAcelerationBoostSpeed = 100.0f;

    /// The current pad speed.
    float Speed() const { return m_speed; }
    /// A pad's time is running.
    bool BoostOn() const { return m_boostOn; }

    /// Takes a pad's push: its speed (capped), the effects, the broadcast, and the pad's timer.
    void Boost(const ItemBoost& pad);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void FindParts();
    Routine HoldBoost(float duration);

    bool m_boostOn = false;
    float m_speed = 0.0f;
    bool m_partsFound = false;
    RiderPart<IPlayerEffects> m_effects;
    RiderPart<IRiderAnimation> m_animation;
};

} // namespace zorbel
