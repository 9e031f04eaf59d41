#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class ICameraRider;

/// Shakes the race camera a little with the speed, and more under nitro, so that top speed is felt. Sits on
/// the camera's object after CameraPlayerFollow and moves the camera after it has been placed each frame
/// (the follow camera places it afresh from the rider every frame, so the shake never adds up). The motion
/// is a sum of sines of the race time: the same race shakes the same way, and the game's random numbers are
/// left alone.
class CameraShake : public Component {
public:
    /// Speed (metres per second) from which the camera starts to shake, and at which the shake is full.
    float shakeFromSpeed = 26.0f;
    float fullShakeSpeed = 46.0f;
    /// Sideways and upward reach of the full shake, metres, and its roll, degrees.
    float amplitude = 0.035f;
    float rollDegrees = 0.35f;
    /// How much more the camera shakes under nitro.
    float nitroShake = 2.2f;
    /// How quickly the shake follows the speed (per second).
    float damp = 4.0f;

    /// The shake's strength now: 0 still, 1 full, above 1 under nitro.
    float strength() const { return m_strength; }

    void Start() override;
    void LateUpdate() override;

private:
    ICameraRider* Rider() const;

    Ref<Component> m_riderOwner;
    ICameraRider* m_rider = nullptr;
    float m_strength = 0.0f;
    float m_time = 0.0f;
};

} // namespace zorbel
