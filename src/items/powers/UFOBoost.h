#pragma once

#include <string>

#include "engine/Ref.h"
#include "items/powers/Boost.h"

namespace zorbel {

class Enemy;
class EnemyDie;
class Transform;
class UFO;
class UFOProjectile;

/// The flying saucer: a projectile runs ahead along the nearest lane, and the first vehicle it reaches is
/// abducted by the saucer. The power ends after the abduction, after 3 s without a hit, or at the end of the
/// projectile's path.
class UFOBoost : public Boost {
public:
    static constexpr float DEFAULT_SPEED = 25.0f;

    /// Projectile speed on top of the rider's, before scaling.
    float speed = DEFAULT_SPEED;
    /// Length of an abduction, in seconds.
    float animDuration = 2.0f;
    /// Audio events: the power starting (heard at the rider), the saucer's hum over its catch, the beam.
    std::string audioStart = "power_ufo_start";
    std::string audioLoop = "power_ufo_hum";
    std::string audioAbduction = "power_ufo_beam";
    /// Templates of the saucer and of the projectile.
    Ref<GameObject> ufo;
    Ref<GameObject> projectile;

    /// The saucer takes this vehicle: its model rises into the saucer, and the power ends after animDuration.
    void Abduction(Enemy& vehicle);
    /// Gives back a model that was taken (the vehicle is then pooled) and ends the power.
    void Clear();

    UFOProjectile* projectileInstance() const;
    GameObject* ufoInstance() const { return m_OFUObject.Get(); }
    /// The vehicle being abducted, if any.
    Transform* abducted() const { return m_enemyTransform.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeInstances();
    void GiveModelBack();
    Routine ClearAfter(float seconds);

    Ref<UFOProjectile> m_projectile;
    Ref<GameObject> m_OFUObject;
    Ref<UFO> m_ofu;
    Ref<Transform> m_modelTransform;
    Ref<Transform> m_enemyTransform;
    Ref<EnemyDie> m_enemyDie;
    RoutineHandle m_launchRoutine;
};

} // namespace zorbel
