#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "traffic/EnemyDiePool.h"
#include "traffic/EnemyParticlesAction.h"
#include "traffic/IEnemyCrash.h"

namespace zorbel {

class Animator;
class Collider;
class Enemy;
class EnemyAI;
class EnemyNavMesh;
class EnemyParticles;
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;

/// What becomes of a traffic vehicle that something hits: a skid to the roadside and an explosion, a blast
/// that throws it away when the rider is shielded or on nitro, or an instant end from a power. Every end
/// hands the vehicle back to the pool.
class EnemyDie : public Component, public IEnemyCrash {
    struct EnableCollisionsTag;

public:
    enum class EnemyType : std::int32_t { Car = 0, Motocycle = 1 };
    enum class DeadType : std::int32_t { Explosion = 0, Fire = 1, Count = 2 };
    enum class ShieldDeadType : std::int32_t { Explosion = 0, ICanFly = 1, Count = 2 };

    /// Seconds before an effect carried off by a crash is put back under its vehicle.
    static constexpr float TIME_DISABLE_PARTICLE = 2.0f;
    /// Seconds a flung vehicle flies before it is pooled.
    static constexpr float TIME_DISABLE_ENEMY = 0.5f;
    /// Radius within which the roadside target of a skid is looked for on the verges.
    static constexpr float DEAD_POSITION_SEARCH = 200.0f;
    /// Every vehicle body's collision detection is set to this each frame.
    static constexpr ContextValue<bool, EnableCollisionsTag> EnableCollisions{true};
    /// The animation trigger fired when a vehicle starts its skid ("Crash").
    static int ANIMATOR_CRASH_ID();
    /// Where finished vehicles go; null: the race's spawner.
    static constexpr InstanceSlot<IEnemyDiePool> pool{};

    EnemyType type = EnemyType::Car;
    /// Rate at which the roadside skid advances: it lasts 1 / crashSpeed seconds.
    float crashSpeed = 20.0f;
    /// Rate at which a skidding vehicle turns towards where it slides.
    float yawDamp = 10.0f;
    /// How far away from the rider the skid's target is aimed, metres.
    float maxDistance = 100.0f;
    float explosionForce = 4200.0f;
    /// Range of the blast origin's depth below the vehicle.
    float explosionMinUp = 100.0f;
    float explosionMaxUp = 100.0f;
    /// Range of the blast origin's distance behind the vehicle.
    float exploxsionMinForward = 0.2f;
    float explosionMaxForward = 5.0f;
    /// Range of the blast origin's sideways offset.
    float explosionMinRight = -100.0f;
    float explosionMaxRight = 100.0f;
    float explosionRadio = 800.0f;
    /// Spin of a flung vehicle, radians per second.
    Vector3 angularVelocity{0.0f, 0.0f, 25.0f};

    /// A roadside skid ended in its explosion.
    Event<DeadType> OnDied;
    /// The vehicle was blown away by a shielded or boosted rider.
    Event<ShieldDeadType> OnDiedShield;

    /// The vehicle is finished: it ignores hits and stops driving.
    bool IsDie = false;

    /// Some mesh renderer of the vehicle was seen by a camera in the last frame.
    bool IsVisible() const override;
    bool IsDead() const override { return IsDie; }
    /// Shows or hides every mesh renderer of the vehicle.
    void SetEnableMeshRenderer(bool enable);

    /// Hit by the rider: blown away when shielded or boosted, otherwise a roadside skid.
    void Dead();
    /// Destroyed at once by the giant hand.
    void OnGodHand();
    /// Carried off by the flying saucer: the body and effects stop, the vehicle stays visible.
    void OnAbductionStart();
    /// The saucer is done with it: hidden and pooled.
    void OnAbductionEnd();
    /// Hit by an obstacle or another vehicle's trigger: explodes where `other` is and is pooled.
    void DestroyEnemy(GameObject& other);

    // The skid, for the look and the tests.
    bool deadUpdate() const { return m_deadUpdate; }
    float deadProgress() const { return m_deadProgress; }
    const Vector3& deadPosition() const { return m_deadPosition; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShieldDead();
    void DefaultDead();
    void AddForce();
    Vector3 CaculateDeadPosition() const;
    void OnBecameUnseen();
    /// Plays the action and starts the routine that gives its effect back; returns the effect, or null.
    GameObject* DetachParticle(EnemyParticlesAction action);
    Routine DisableParticle(Ref<GameObject> effect);
    void RemoveFromPool(float delay = 0.0f);
    Routine RemoveLater(float delay);
    void Freeze();
    void SetColliderEnabled(bool enable);
    void SetGroundSamplerEnabled(bool enable);
    void StopAllParticles();
    void OnStaticObjectCollision(Vector3 position);

    Ref<Rigidbody> m_rigidbody;
    Ref<Collider> m_collider;
    Ref<EnemyNavMesh> m_agent;
    Ref<EnemyParticles> m_enemyParticles;
    Ref<EnemyAI> m_enemyAI;
    Ref<Enemy> m_enemy;
    Ref<Animator> m_animator;
    std::vector<Ref<MeshRenderer>> m_meshRenderers;
    int m_navMeshMask = 0;
    bool m_deadUpdate = false;
    Vector3 m_startPosition;
    Vector3 m_deadPosition;
    Vector3 m_deadDirection;
    float m_deadProgress = 0.0f;
    DeadType m_deadType = DeadType::Explosion;
    bool m_wasVisible = false;
};

} // namespace zorbel
