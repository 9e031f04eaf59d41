#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "traffic/EnemyPath.h"

namespace zorbel {

class Enemy;
class EnemyNavMesh;
class Rigidbody;
class Transform;
class UFOBoost;

/// The saucer's projectile: launched from the rider, it runs ahead along the nearest lane on the ground and
/// hands the first vehicle it reaches to the saucer.
class UFOProjectile : public Component {
public:
    /// Seconds after which a projectile that reached nothing ends the power.
    static constexpr float LIFETIME = 3.0f;
    /// Rail points ahead of the rider where the projectile's path begins.
    static constexpr int PATH_OFFSET = 5;
    /// Rail points around the rider's road index searched for the nearest lane.
    static constexpr int LANE_WINDOW = 10;
    /// Scale from authored speeds to the rider's (the engine's own factor).
    static constexpr float SPEED_SCALE = 0.66666675f;

    /// The power that launched it.
    Ref<UFOBoost> boost;

    /// The lane nearest to a point, from the squared distances to each lane: 1 when strictly nearest, else 2
    /// when strictly nearest, else 0.
    static int ChooseLane(float d0, float d1, float d2);

    /// It was launched and has reached nothing yet.
    bool flying() const { return m_flying; }
    /// The lane of the current run and its speed.
    int lane() const { return m_lane; }
    float speed() const { return m_speed; }
    const EnemyPath& path() const { return m_enemyPath; }

    UFOProjectile() = default;
    UFOProjectile(const UFOProjectile& other);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void StopBody();
    void ClearPower();

    EnemyPath m_enemyPath;
    Ref<Transform> m_transform;
    Ref<EnemyNavMesh> m_enemyNavMesh;
    Ref<Rigidbody> m_rigidbody;
    float m_speed = 0.0f;
    int m_lane = 0;
    bool m_flying = false;
};

} // namespace zorbel
