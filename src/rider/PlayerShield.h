#pragma once

#include <cstdint>
#include <vector>

#include "core/DeathCause.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerGround.h"
#include "rider/IRiderControl.h"
#include "rider/IRiderModel.h"
#include "rider/IRiderRagdoll.h"
#include "rider/RiderPart.h"
#include "rider/ShieldElement.h"

namespace zorbel {

class Collider;
class PlayerBoost;
class PlayerEngine;
class ShieldParticle;

/// The rider's health and protection: it applies damage (less the motorcycle's shield upgrade), shows the
/// damage state through effects, runs the timed shield power, takes the health, mine and shield pickups,
/// and decides the rider's death and resurrection. Health 1 is a full bar; a helmet adds health above it.
/// A ShieldParticle in the rider's tree counts the shield power down in its colours.
class PlayerShield : public Component {
public:
    /// How badly the rider looks damaged.
    enum class DamageType : std::int32_t { None = 0, Low = 1, Mid = 2, Hight = 3 };

    /// Seconds the shield power lasts.
    static constexpr float SHIELD_DURATION = 9.0f;
    /// Impulse of the death throw into the ragdoll.
    static constexpr float DEATH_FORCE = 250.0f;
    /// Seconds between a death in the world and its broadcast.
    static constexpr float DEATH_DELAY = 0.5f;
    /// Steps the death-count achievement advances on a death by zero health.
    static constexpr int DEATH_ACHIEVEMENT_STEPS = 10;

    /// Damage per second of riding on a verge.
    float roadEdgeDamagePerSecond = 0.2f;
    /// Damage of a crash into an obstacle (the rider applies it).
    float ObstacleDamage = 0.1f;
    /// Damage of being hit by an obstacle's particles (the rider applies it).
    float obstacleParticleDamage = 0.1f;
    /// The shield upgrade table, indexed by the saved shield level.
    std::vector<ShieldElement> upgrades;

    float Health = 0.0f;
    /// Health the helmet adds above a full bar; set before the race starts.
    float HelmetBonus = 0.0f;
    /// The shield power is running.
    bool ShieldActive = false;
    /// A protective effect is on (the shield power, or a teleport); traffic crashes and the HUD read it.
    bool ShieldEnable = false;
    /// Kill zones are disarmed while the rider is inside a zone that disarms them.
    bool DisableKillZone = false;

    /// Invulnerable: every damage is ignored.
    bool DisableDamage() const { return m_disableDamage; }
    void SetDisableDamage(bool value) { m_disableDamage = value; }
    /// The damage state last shown.
    DamageType GetDamageType() const { return m_damageType; }
    /// Fraction of every damage that the current upgrade row absorbs.
    float Shield() const;

    int32_t Index() const { return m_index; }
    /// Picks the upgrade row; a row outside `upgrades` is logged and the nearest real row is taken.
    void SetIndex(int32_t index);

    /// Takes damage, less the shield; dies at zero health.
    void ApplyDamage(float damage);
    /// Starts, or restarts, the shield power's SHIELD_DURATION seconds.
    void ActiveShield();
    /// Ends the shield power at once.
    void InterruptShield();
    /// The rider dies: the body stops taking part, the race is lost, and PlayerDied follows.
    void Die(DeathCause cause);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    const ShieldElement& Row() const;
    void FindParts();
    void UpdateDamageState();
    /// Shows one damage state (None: no damage effect), unless it is already showing.
    void ShowDamage(DamageType type, PlayerParticlesActions shown);
    void ShieldOff();
    float RiderSpeed() const;
    void Effect(PlayerParticlesActions action, bool stop = false);
    Routine ShieldPower();
    Routine BroadcastDeath(DeathCause cause);

    void TimeOut();
    void KillZoneEntered();
    void PlayerResurrect();

    int32_t m_index = 0;
    bool m_disableDamage = false;
    DamageType m_damageType = DamageType::None;
    RoutineHandle m_shieldRoutine;
    // The colliders a death switched off, so a resurrection turns on exactly those.
    std::vector<Ref<Collider>> m_deadColliders;

    RiderPart<IPlayerEffects> m_effects;
    RiderPart<IPlayerGround> m_ground;
    RiderPart<IRiderControl> m_rider;
    RiderPart<IRiderModel> m_model;
    RiderPart<IRiderRagdoll> m_ragdoll;
    Ref<PlayerEngine> m_engine;
    Ref<PlayerBoost> m_boost;
    Ref<ShieldParticle> m_shieldEffect;
};

} // namespace zorbel
