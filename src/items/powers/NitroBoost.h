#pragma once

#include <vector>

#include "engine/Ref.h"
#include "items/powers/Boost.h"
#include "rider/INitroPowerSpeed.h"

namespace zorbel {

class Player;
class PowerEffect;

/// The nitro power: a few seconds of extra speed with a flame on the rider. The rider's engine reads its
/// speed numbers every frame; while it runs, traffic the rider touches is blown aside.
class NitroBoost : public Boost, public INitroPowerSpeed {
public:
    /// How long the power is on, in seconds.
    float duration = 3.0f;
    /// Template of the flame effect.
    Ref<GameObject> particle;

    float acceleration() const override { return m_acceleration; }
    float deAcceleration() const override { return m_deAcceleration; }
    float maxSpeed() const override { return m_maxSpeed; }
    void SetAcceleration(float value) { m_acceleration = value; }
    void SetDeAcceleration(float value) { m_deAcceleration = value; }
    void SetMaxSpeed(float value) { m_maxSpeed = value; }

    /// The flame effect instance, while it exists.
    GameObject* instanceParticle() const { return m_instanceParticle.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeParticle();
    void StopParticles();
    void DetachParticle();
    Routine Power();

    float m_acceleration = 10.0f;
    float m_deAcceleration = 10.0f;
    float m_maxSpeed = 100.0f;
    Ref<Player> m_rider; // the rider this run pushes
    Ref<GameObject> m_instanceParticle;
    std::vector<Ref<PowerEffect>> m_particles;
};

} // namespace zorbel
