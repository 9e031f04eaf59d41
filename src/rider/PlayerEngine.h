#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "rider/EngineElement.h"
#include "rider/INitroPowerSpeed.h"
#include "rider/IPlayerAccelerate.h"
#include "rider/IPlayerBrake.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerEngineInput.h"
#include "rider/IPlayerGround.h"
#include "rider/IPlayerNitroSpeed.h"

namespace zorbel {

/// The rider's speed model: owns the motorcycle's forward speed and integrates it once per frame from the
/// controls, the ground state, the nitro and the nitro power. The speed is three parts summed on reading:
/// the engine's base speed, the nitro speed and the nitro power's speed. It also picks the torque band that
/// drives the acceleration, the engine sound, the rev needle and the camera's field of view.
///
/// It reads the controls, the ground state, the nitro row and the effects through interfaces that it finds on
/// the rider's object (or its children) at start; the nitro power is handed to it by the power itself. A part
/// that is missing reads as released controls, solid ground and no nitro.
class PlayerEngine : public Component, public IPlayerAccelerate, public IPlayerBrake {
public:
    /// The torque of a band divided by this is the acceleration.
    static constexpr float MASS = 80.0f;

    /// The engine upgrade table, indexed by the saved engine level.
    std::vector<EngineElement> upgrades;
    /// Deceleration while riding on a verge.
    float roadEdgeDeAcceleretion = 40.0f;
    /// Fraction of the speed a verge can take away before it stops slowing the rider.
    float lostSpeedInRoadEdge = 0.3f;
    /// Fraction of the speed lost to a mine (the shield applies it).
    float speedLostMine = 0.2f;

    // The current torque band; speeds already scaled.
    float TorqueMinSpeed = 0.0f;
    float TorqueMaxSpeed = 0.0f;
    float Torque = 0.0f;
    float TorqueMinPitch = 0.0f;
    float TorqueMaxPitch = 0.0f;
    float TorqueMinVolume = 0.0f;
    float TorqueMaxVolume = 0.0f;
    float TorqueFOV = 0.0f;
    int32_t TorqueIndex = 0;

    /// The total speed while a race runs; the idle engine speed otherwise.
    float Speed() const;
    /// Writes the base speed only; callers that slow the rider pass a fraction of Speed().
    void SetSpeed(float value) { m_speed = value; }
    float NitroSpeed() const { return m_nitroSpeed; }
    void SetNitroSpeed(float value) { m_nitroSpeed = value; }
    /// The nitro power's part of the speed.
    float NitroBoostSpeed() const { return m_nitroBoostSpeed; }

    // The current row, speeds scaled.
    float MinSpeed() const;
    float MaxSpeed() const;
    float InitSpeed() const;
    // The current row as stored.
    float Acceleration() const { return Row().acceleration; }
    float DeAcceleration() const { return Row().deAcceleration; }
    float BrakeAcceleration() const { return Row().brakeAcceleration; }
    float FlyingDeAcceleration() const { return Row().flyingDeAcceleration; }

    int32_t Index() const { return m_index; }
    /// Picks the upgrade row. A row outside `upgrades` is logged and the nearest real row is taken instead.
    void SetIndex(int32_t index);

    /// Copies the band of the row that holds the base speed (the last band when none does) into the Torque
    /// fields; all zero for a row without bands.
    void SelectTorque();

    /// Every accelerate input change shows the acceleration effect, pressed or released.
    void SetAccelerate(bool value) override;
    /// Every brake input change shows the brake effect, pressed or released.
    void SetBrake(bool value) override;

    /// Where the nitro power's numbers come from; the power hands itself over (null: no power).
    template <typename Power>
    void SetNitroPower(Power* power) {
        m_nitroPower = power;
        m_nitroPowerSpeed = power;
    }
    /// Forgets the nitro power: its speed then only falls.
    void SetNitroPower(std::nullptr_t) {
        m_nitroPower = nullptr;
        m_nitroPowerSpeed = nullptr;
    }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const EngineElement& Row() const;
    void FindParts();
    void Step(float dt);
    void PlayerResurrect();

    int32_t m_index = 0;
    float m_speed = 0.0f;
    float m_nitroSpeed = 0.0f;
    float m_nitroBoostSpeed = 0.0f;
    float m_roadEdgeMinSpeed = 0.0f;
    float m_pauseSpeed = 0.0f;
    float m_pauseMinSpeed = 0.0f;
    float m_pauseMaxSpeed = 0.0f;

    // The parts around the engine. Each interface pointer is used only while its component still lives.
    bool m_partsFound = false;
    Ref<Component> m_inputOwner;
    const IPlayerEngineInput* m_input = nullptr;
    Ref<Component> m_groundOwner;
    const IPlayerGround* m_ground = nullptr;
    Ref<Component> m_nitroOwner;
    const IPlayerNitroSpeed* m_nitro = nullptr;
    Ref<Component> m_effectsOwner;
    IPlayerEffects* m_effects = nullptr;
    Ref<Component> m_nitroPower;
    const INitroPowerSpeed* m_nitroPowerSpeed = nullptr;
};

} // namespace zorbel
