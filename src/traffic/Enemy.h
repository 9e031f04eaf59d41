#pragma once

#include <memory>
#include <string>

#include "core/DeathCause.h"
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "rider/IPlayerHazard.h"

namespace zorbel {

class AudioSource;
class EnemyAI;
class EnemyNavMesh;
class EnemyPath;
class GameObstacle;
class IEnemyCrash;
class IEnemyEffects;
class NavMeshAgent;

/// A traffic vehicle: follows its lane's rail and the ground, wires its driver, ground sampler, effects and
/// crash component together, and is what the rider crashes into.
///
/// The spawner places it and calls Initialize. Its siblings: EnemyAI (the driver), EnemyNavMesh (ground
/// sampler), NavMeshAgent, and optionally a crash component (IEnemyCrash) and effect slots (IEnemyEffects).
class Enemy : public Component, public IPlayerHazard {
public:
    /// The zero vector, the "no direction" marker.
    static inline const Vector3 DEFAULT_VECTOR3 = Vector3::zero;
    /// Traffic runs at this fraction of the frame time once the rider is dead.
    static constexpr float DEAD_TIME_SCALE = 0.3f;
    /// Rail points ahead of the placement point that a placed vehicle heads for.
    static constexpr int PLACEMENT_PATH_OFFSET = 6;

    /// Rate at which the heading turns towards the path (per second, as a lerp factor).
    float yawDamp = 10.0f;
    /// The kind's own top speed, before scaling.
    float maxSpeed = 25.0f;
    /// Damage dealt to the rider on contact.
    float damage = 0.5f;
    /// The looping engine sound, switched on and off with the vehicle (when unset, the vehicle's own
    /// AudioSource, if it has one).
    Ref<AudioSource> engineAudioSource;
    /// Audio event posted on the rider when the destroy explosion starts.
    std::string explosionEvent = "traffic_explosion";
    /// Audio event posted on the vehicle when its driver brakes (empty: none).
    std::string hornEvent;

    Enemy();
    Enemy(const Enemy& other);
    ~Enemy() override;

    /// Called by the spawner right after placing the vehicle at point `pathIndex` of rail `railIndex`.
    void Initialize(int pathIndex, int railIndex, float speedOffset, float maxNewSpeed, float minNewSpeed);
    /// True when any of the vehicle's mesh renderers is seen by a camera.
    bool IsVisible() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed);
    /// The speed given at placement (already scaled).
    float MaxSpeed() const { return m_maxSpeed; }
    /// Times the explosion audio event was posted.
    int ExplosionsPosted() const { return m_explosionsPosted; }
    /// This life ended in a wreck: the crash component reports it dead, or it blew up.
    bool IsWrecked() const;

    EnemyPath& Path() const { return *m_enemyPath; }
    GameObstacle& Obstacle() const { return *m_gameObstacle; }
    EnemyAI* AI() const { return m_enemyAI; }
    EnemyNavMesh* GroundSampler() const { return m_enemyNavMesh; }
    NavMeshAgent* Agent() const { return m_agent; }

    PlayerHazardKind HazardKind() const override { return PlayerHazardKind::Traffic; }
    float HazardDamage() const override { return damage; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void FindSiblings();
    void EnableSiblings(bool enabled);
    /// The nearest point of the navigation mesh to `position` (itself when none is in reach).
    Vector3 OnMesh(const Vector3& position) const;
    void OnBrake(float speed);
    void OnTurnLeft();
    void OnTurnRight();
    void OnFinishBrake();
    void PostExplosion();
    void SilenceEngine();
    void SilenceEngineOnDeath(DeathCause cause);
    bool Wrecked() const;

    std::unique_ptr<EnemyPath> m_enemyPath;
    std::unique_ptr<GameObstacle> m_gameObstacle;
    EnemyAI* m_enemyAI = nullptr;
    EnemyNavMesh* m_enemyNavMesh = nullptr;
    IEnemyEffects* m_particles = nullptr;
    IEnemyCrash* m_enemyDie = nullptr;
    Component* m_enemyMaterials = nullptr;
    Component* m_enemyShadow = nullptr;
    NavMeshAgent* m_agent = nullptr;
    int m_explosionsPosted = 0;
    bool m_explodedThisLife = false;
    bool m_braking = false;

    Vector3 m_currentPosition;
    float m_speed = 0.0f;
    float m_maxSpeed = 0.0f;
};

} // namespace zorbel
