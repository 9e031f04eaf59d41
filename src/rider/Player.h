#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "rider/IPLayerNitroBoost.h"
#include "rider/IPlayerAccelerate.h"
#include "rider/IPlayerBrake.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerEngineInput.h"
#include "rider/IPlayerJump.h"
#include "rider/IPlayerNitro.h"
#include "rider/IPlayerShield.h"
#include "rider/IPlayerSound.h"
#include "rider/IPlayerSpecial.h"
#include "rider/IPlayerSteer.h"
#include "rider/IPlayerWheelie.h"
#include "rider/IRiderControl.h"
#include "rider/IRiderModel.h"
#include "rider/PlayerParticlesActions.h"
#include "rider/RiderPart.h"

namespace zorbel {

class NavMeshAgent;
class PlayerBoost;
class PlayerEngine;
class PlayerJump;
class PlayerModelControl;
class PlayerNavMesh;
class PlayerNitro;
class PlayerRoadIndex;
class PlayerShadow;
class PlayerShield;
class PlayerWilly;
class Rigidbody;

/// The rider: the motorcycle and its rider, driven through a handful of input properties. It owns the
/// heading, pitch and roll, moves itself every frame by the engine's speed (never by the physics, whose body
/// only reports contacts), flies after a take-off and lands, turns crashes into damage, speed loss and a
/// forced spin, and runs the short timed windows after a crash, a mine, a jump or a resurrection.
class Player : public Component, public IPlayerEngineInput, public IRiderControl {
    struct ControlsEnableTag;

public:
    /// The rider of the current race; null when there is none.
    static constexpr InstanceSlot<Player> instance{};
    /// False while an animation has locked the rider: the engine, the jump and the ground follower wait.
    static constexpr ContextValue<bool, ControlsEnableTag> controlsEnable{true};
    /// Frames of the prevent-collision window after a take-off, during which the landing test waits.
    static constexpr int PREVENT_COLLISION_FRAMES = 5;
    /// Radius within which the placement at the start looks for the navigation mesh.
    static constexpr float START_PLACEMENT_DISTANCE = 15.0f;
    /// The scene object that marks where the rider starts.
    static constexpr const char* START_ROAD_NAME = "start-road";
    /// Lifts of a wheelie that end it normally (at or below) or tip it over (at or above).
    static constexpr float WHEELIE_END_LIFT = 0.01f;
    static constexpr float WHEELIE_FALL_LIFT = 0.95f;
    /// Steps of the crash-count achievement per crash.
    static constexpr int CRASH_ACHIEVEMENT_STEPS = 10;

    /// Seconds of invulnerability after a crash or a resurrection.
    float invincibleDuration = 3.0f;
    /// Damage of a fall from a wheelie.
    float lifeLostFall = 0.1f;
    /// Rate at which pitch follows the road's slope.
    float pitchDamp = 5.0f;
    /// Steering rate, degrees per second per unit of steer.
    float yawDamp = 60.0f;
    /// Steering rate while the special input is held.
    float yawDampInSpecial = 5.0f;
    /// Rate at which roll follows the road's cross slope.
    float rollDamp = 5.0f;
    /// Rate at which pitch and roll return to level in flight.
    float flyingDamp = 10.0f;
    /// Downward acceleration in flight.
    float fallingAcceleration = 10.0f;
    /// Scale of the speed loss of a crash.
    float crashSpeedMultiplier = 0.5f;
    /// Scale of the forced spin of a crash.
    float crashSteerMultiplier = 2.0f;
    /// Seconds of forced spin after a crash.
    float crashDuration = 2.0f;
    /// Scale of the speed loss when hit by an obstacle's particles.
    float crashSpeedMultilierForParticle = 0.1f;
    /// Seconds of forced wobble after a mine.
    float mineDuration = 2.0f;
    /// Scale of the mine wobble.
    float mineSteerMultiplier = 10.0f;
    /// Audio event posted when a wheelie ends in a fall.
    std::string weelieFallEvent = "rider_wheelie_fall";
    /// Garage price of the model.
    int price = 2500;
    /// Skulls needed to unlock the model in the garage.
    int blockSkulls = 0;
    /// The model's logo in the garage.
    std::string playerLogo;

    // Input properties: setting one tells every part of the rider that listens to it (in component order,
    // the rider's object first), and only then stores the new value.
    bool Accelerate() const override { return m_accelerate; }
    void SetAccelerate(bool value);
    bool Brake() const override { return m_brake; }
    void SetBrake(bool value);
    bool Jump() const override { return m_jump; }
    /// True also starts the prevent-collision window.
    void SetJump(bool value) override;
    bool Nitro() const override { return m_nitro; }
    void SetNitro(bool value);
    bool Shield() const { return m_shield; }
    void SetShield(bool value);
    bool Special() const { return m_special; }
    void SetSpecial(bool value);
    /// -1 (left) to 1 (right); positive turns the heading right.
    float Steer() const { return m_steer; }
    void SetSteer(float value);
    bool Wheelie() const override { return m_wheelie; }
    void SetWheelie(bool value) override;
    /// The nitro power is running.
    bool NitroBoost() const override { return m_nitroBoost; }
    void SetNitroBoost(bool value);

    bool ControlsEnable() const override { return controlsEnable; }
    /// The engine's speed plus the boost pad's.
    float Speed() const override;
    /// Starts the wobble of a mine, after the shield has taken the mine's damage and speed.
    void ApplyMine() override;
    /// Hit by an obstacle's particles: a little speed and health; `action` is the effect the particles'
    /// source asks for, if it has one.
    void ObstacleParticleHit(std::optional<PlayerParticlesActions> action = std::nullopt);

    // Orientation, degrees.
    float Pitch() const { return m_pitch; }
    float Yaw() const { return m_yaw; }
    void SetYaw(float yaw) { m_yaw = yaw; }
    float Roll() const { return m_roll; }
    /// The vertical motion of this frame points down.
    bool IsFinishJump = false;
    /// The landing test is suspended (just after a take-off, or inside a traffic trigger zone).
    bool DisablePreventCollision = false;
    bool CrashOn() const { return m_crashOn; }
    float CrashSteer() const { return m_crashSteer; }
    bool MineOn() const { return m_mineOn; }
    float MineSteer() const { return m_mineSteer; }
    bool IsLevelDone() const { return m_isLevelDone; }
    float FallingSpeed() const { return m_fallingSpeed; }

    // The rider's parts.
    PlayerEngine* GetPlayerEngine() const;
    PlayerShield* GetPlayerShield() const;
    PlayerNavMesh* GetPlayerNavMesh() const;
    PlayerRoadIndex* GetPlayerRoadIndex() const;
    PlayerWilly* GetPlayerWheelie() const;
    PlayerNitro* GetPlayerNitro() const;
    PlayerJump* GetPlayerJump() const;
    PlayerBoost* GetPlayerBoost() const;
    Rigidbody* GetRigidbody() const;
    NavMeshAgent* GetNavMeshAgent() const;
    PlayerModelControl* GetPlayerModelControl() const;
    PlayerShadow* GetPlayerShadow() const;
    /// The rider's sound, or null for a silent rider.
    IPlayerSound* GetPlayerAudio() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    /// The parts of the rider that listen to one input, with a check that each still lives.
    template <typename I>
    struct Listeners {
        std::vector<std::pair<Ref<Component>, I*>> parts;
        void Find(const GameObject& rider) {
            parts.clear();
            for (Component* c : rider.GetComponentsInChildren<Component>())
                if (auto* part = dynamic_cast<I*>(c)) parts.emplace_back(c, part);
        }
        template <typename Call>
        void Tell(Call call) const {
            for (const auto& [owner, part] : parts)
                if (owner.Get()) call(*part);
        }
    };

    void FindParts();
    void Move(float dt);
    void LandingTest(const Vector3& translation);
    void WheelieEndOrFall();
    void Orient(float dt);
    void Crash(const Collision& collision);
    void StopBody();
    /// Where the rider's speed lies between the engine's least and greatest speed, 0 to 1.
    float SpeedFactor() const;
    void Effect(PlayerParticlesActions action, bool stop = false);
    void EndWheelie();

    void RestartCrashWindow();
    void RestartMineWindow();
    void StartInvulnerability();
    Routine CrashWindow();
    Routine MineWindow();
    Routine Invulnerability();
    Routine PreventCollisionWindow();
    Routine PlaceOnStart(Vector3 position, float heading);

    void LevelDone();
    void PlayerResurrect();

    bool m_accelerate = false;
    bool m_brake = false;
    bool m_jump = false;
    bool m_nitro = false;
    bool m_shield = false;
    bool m_special = false;
    float m_steer = 0.0f;
    bool m_wheelie = false;
    bool m_nitroBoost = false;

    float m_pitch = 0.0f;
    float m_yaw = 0.0f;
    float m_roll = 0.0f;
    float m_jumpPitch = 0.0f;
    float m_jumpRoll = 0.0f;
    Vector3 m_up = Vector3::up;
    float m_fallingSpeed = 0.0f;
    bool m_crashOn = false;
    float m_crashSteer = 0.0f;
    bool m_mineOn = false;
    float m_mineSteer = 0.0f;
    int m_mineSteerSign = 1;
    bool m_isLevelDone = false;

    RoutineHandle m_crashRoutine;
    RoutineHandle m_mineRoutine;
    RoutineHandle m_preventRoutine;

    Ref<PlayerEngine> m_engine;
    Ref<PlayerShield> m_shieldPart;
    Ref<PlayerNavMesh> m_navMesh;
    Ref<PlayerRoadIndex> m_roadIndex;
    Ref<PlayerWilly> m_willy;
    Ref<PlayerNitro> m_nitroPart;
    Ref<PlayerJump> m_jumpPart;
    Ref<PlayerBoost> m_boost;
    Ref<Rigidbody> m_body;
    Ref<NavMeshAgent> m_agent;
    Ref<PlayerModelControl> m_modelControl;
    Ref<PlayerShadow> m_shadow;
    RiderPart<IPlayerEffects> m_effects;
    RiderPart<IRiderModel> m_model;
    RiderPart<IPlayerSound> m_sound;

    Listeners<IPlayerAccelerate> m_accelerateListeners;
    Listeners<IPlayerBrake> m_brakeListeners;
    Listeners<IPlayerJump> m_jumpListeners;
    Listeners<IPlayerNitro> m_nitroListeners;
    Listeners<IPLayerNitroBoost> m_nitroBoostListeners;
    Listeners<IPlayerShield> m_shieldListeners;
    Listeners<IPlayerSpecial> m_specialListeners;
    Listeners<IPlayerSteer> m_steerListeners;
    Listeners<IPlayerWheelie> m_wheelieListeners;
};

} // namespace zorbel
