/*
 * Carries a traffic vehicle from a hit to its removal. Contacts come in through the collision and
 * trigger handlers, while powers call the public methods. Dead picks either a skid, which
 * DefaultDead sets up and Update moves frame by frame, or a shielded ending set off in a single
 * call. IsDie makes later collisions and powers do nothing, and m_deadUpdate marks a running skid;
 * OnEnable clears both for reuse. Effects are detached before RemoveFromPool, because the routine
 * that returns them starts only on an active object.
 */
#include "traffic/EnemyDie.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "rider/IPlayerHazard.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"
#include "traffic/Enemy.h"
#include "traffic/EnemyAI.h"
#include "traffic/EnemyNavMesh.h"
#include "traffic/EnemyParticles.h"
#include "traffic/EnemySpawner.h"

namespace zorbel {

int EnemyDie::ANIMATOR_CRASH_ID() {
    static const int id = Animator::StringToHash("Crash");
    return id;
}

void EnemyDie::Awake() {
    m_rigidbody = GetComponent<Rigidbody>();
    m_collider = GetComponent<Collider>();
    m_agent = GetComponent<EnemyNavMesh>();
    m_enemyParticles = GetComponent<EnemyParticles>();
    m_enemyAI = GetComponent<EnemyAI>();
    m_enemy = GetComponent<Enemy>();
    m_animator = GetComponentInChildren<Animator>(true);
    m_meshRenderers.clear();
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>(true))
        m_meshRenderers.emplace_back(renderer);
    // Each area index becomes one bit, so the search in CaculateDeadPosition accepts either side:
    // indices 3 and 4, for instance, would give 8 | 16 = 24.
    m_navMeshMask = (1 << NavMesh::GetAreaFromName("Right")) | (1 << NavMesh::GetAreaFromName("Left"));
    // Subscribed here and not in OnEnable, where each reuse of the vehicle would add another
    // handler.
    if (EnemyAI* driver = m_enemyAI.Get())
        driver->onStaticObjectCollision.Add(
            Delegate<Vector3>::From<&EnemyDie::OnStaticObjectCollision>(this));
}

void EnemyDie::OnStaticObjectCollision(Vector3) {
    if (EnemyAI* driver = m_enemyAI.Get()) driver->SetEnabled(false);
}

void EnemyDie::OnEnable() {
    if (Rigidbody* body = m_rigidbody.Get()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetDetectCollisions(true);
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
    SetEnableMeshRenderer(true);
    SetColliderEnabled(true);
    if (Animator* animator = m_animator.Get()) animator->SetEnabled(true);
    m_deadUpdate = false;
    IsDie = false;
    // Keeps the first Update after a reuse from taking the previous life's visibility for a sight
    // just lost.
    m_wasVisible = false;
}

void EnemyDie::OnDisable() {
    SetColliderEnabled(false);
    if (Animator* animator = m_animator.Get()) animator->SetEnabled(false);
    if (Rigidbody* body = m_rigidbody.Get()) body->SetDetectCollisions(false);
}

bool EnemyDie::IsVisible() const {
    for (const Ref<MeshRenderer>& renderer : m_meshRenderers)
        if (renderer && renderer->isVisible()) return true;
    return false;
}

void EnemyDie::SetEnableMeshRenderer(bool enable) {
    for (const Ref<MeshRenderer>& renderer : m_meshRenderers)
        if (renderer) renderer->SetEnabled(enable);
}

void EnemyDie::Update() {
    // Written ahead of the early return below, so the shared switch replaces whatever OnEnable or
    // Freeze last set on the body.
    if (Rigidbody* body = m_rigidbody.Get()) body->SetDetectCollisions(EnableCollisions);

    // Renderers tell only their own object when they stop being seen; the vehicle watches all of them.
    const bool visible = IsVisible();
    if (m_wasVisible && !visible) OnBecameUnseen();
    m_wasVisible = visible;
    // OnBecameUnseen may just have deactivated the vehicle, so its state is checked before the
    // skid goes on.
    if (!isActiveAndEnabled() || !m_deadUpdate) return;

    const float dt = Time::deltaTime();
    Vector3 angles = transform()->eulerAngles();
    if (m_deadDirection.sqrMagnitude() > 1e-8f) {
        const float targetYaw = Quaternion::LookRotation(m_deadDirection).eulerAngles().y;
        // Turns by a share of the remaining angle, the shorter way round: with the default rate
        // and a frame of 0.02 s the share is 0.2, so 350 degrees heading for 10 becomes 354.
        angles.y = Mathf::LerpAngle(angles.y, targetYaw, yawDamp * dt);
        transform()->SetEulerAngles(angles);
    }
    // Progress is a fraction of the way, so long and short skids take equal time. At the default
    // speed and 0.02 s a frame it runs 0.4, 0.8, 1.2; the third step is clamped to the target and
    // ends the skid.
    m_deadProgress += crashSpeed * dt;
    transform()->SetPosition(Vector3::Lerp(m_startPosition, m_deadPosition, Mathf::Clamp01(m_deadProgress)));

    if (m_deadProgress > 1.0f) {
        // Stopping comes first, because CallAction passes over slots that still play and a later
        // stop would cut off the explosion itself.
        StopAllParticles();
        SetEnableMeshRenderer(false);
        if (GameObject* explosion = DetachParticle(EnemyParticlesAction::ExplosionDestroy))
            explosion->transform()->SetParent(nullptr, true);
        m_deadUpdate = false;
        RemoveFromPool();
        // Raised last, when the vehicle has already been handed back.
        OnDied(m_deadType);
    }
}

void EnemyDie::OnBecameUnseen() {
    // A wreck that leaves the screen has nothing more to show.
    if (IsDie) RemoveFromPool();
}

void EnemyDie::OnCollisionEnter(const Collision& collision) {
    if (IsDie || !collision.gameObject) return;
    const bool rider = collision.gameObject->GetComponentInParent<Player>() != nullptr;
    const bool vehicle = collision.gameObject->GetComponentInParent<EnemyDie>() != nullptr;
    // Out of view the vehicle goes back without animation, effects or event. In view, a bump
    // between two vehicles changes nothing here.
    if (!IsVisible() && (rider || vehicle)) {
        RemoveFromPool();
        return;
    }
    if (rider) Dead();
}

// Looks only at the other collider's own object, not at its parents as OnCollisionEnter does.
void EnemyDie::OnTriggerEnter(Collider& other) {
    GameObject& go = *other.gameObject();
    auto* hazard = go.GetComponent<IPlayerHazard>();
    if (hazard && hazard->HazardKind() == PlayerHazardKind::Obstacle) DestroyEnemy(go);
    if (go.GetComponent<Enemy>()) DestroyEnemy(go);
}

void EnemyDie::Dead() {
    IsDie = true;
    Player* player = Player::instance;
    PlayerShield* shield = player ? player->GetPlayerShield() : nullptr;
    // Without a player neither test passes and the vehicle skids.
    if ((shield && shield->ShieldEnable) || (player && player->NitroBoost()))
        ShieldDead();
    else
        DefaultDead();
}

void EnemyDie::ShieldDead() {
    // The upper bound is exclusive, so the draw gives 0 or 1 and never Count.
    const auto kind = static_cast<ShieldDeadType>(Random::Range(0, static_cast<int>(ShieldDeadType::Count)));
    Transform* rider = Player::instance ? Player::instance->transform() : nullptr;
    if (kind == ShieldDeadType::ICanFly) {
        StopAllParticles();
        // Unlike Freeze, this leaves gravity on, since the body has to fly under the blast from
        // AddForce.
        if (Rigidbody* body = m_rigidbody.Get()) {
            body->SetIsKinematic(false);
            body->SetDetectCollisions(true);
            body->SetUseGravity(true);
            body->SetVelocity(Vector3::zero);
            body->SetAngularVelocity(Vector3::zero);
        }
        SetColliderEnabled(false);
        SetGroundSamplerEnabled(false);
        if (GameObject* spark = DetachParticle(EnemyParticlesAction::Spark))
            if (rider) spark->transform()->SetParent(rider, false);
        AddForce();
        // Riding along under the rider keeps the flung wreck in view for its short flight.
        if (rider) transform()->SetParent(rider, true);
        // The delay leaves time for the flight, but OnDiedShield below is raised at once, not when
        // the flight ends.
        RemoveFromPool(TIME_DISABLE_ENEMY);
    } else {
        Freeze();
        StopAllParticles();
        SetEnableMeshRenderer(false);
        SetColliderEnabled(false);
        SetGroundSamplerEnabled(false);
        if (GameObject* explosion = DetachParticle(EnemyParticlesAction::ExplosionDestroy))
            if (rider) explosion->transform()->SetParent(rider, false);
        RemoveFromPool();
    }
    OnDiedShield(kind);
}

void EnemyDie::AddForce() {
    Rigidbody* body = m_rigidbody.Get();
    if (!body) return;
    // The offsets run along world axes, whichever way the vehicle faces. An origin below pushes
    // the vehicle up, and one to the right pushes it left. With the defaults it lies at most
    // sqrt(100 * 100 + 100 * 100 + 5 * 5), about 141.5, away, well inside the radius of 800.
    const float down = Random::Range(explosionMinUp, explosionMaxUp);
    const float right = Random::Range(explosionMinRight, explosionMaxRight);
    const float back = Random::Range(exploxsionMinForward, explosionMaxForward);
    const Vector3 origin =
        transform()->position() + Vector3::down * down + Vector3::right * right + Vector3::back * back;
    body->AddExplosionForce(explosionForce, origin, explosionRadio);
    body->SetAngularVelocity(angularVelocity);
}

void EnemyDie::DefaultDead() {
    // Has to run before the smoke starts below, or it would stop that as well.
    StopAllParticles();
    if (Animator* animator = m_animator.Get()) animator->SetTrigger(ANIMATOR_CRASH_ID());
    const bool smoke = Random::Range(0, 2) == 1;
    Freeze();
    SetColliderEnabled(false);
    const Vector3 position = transform()->position();
    m_startPosition = position;
    m_deadPosition = CaculateDeadPosition();
    m_deadDirection = m_deadPosition - position;
    m_deadProgress = 0.0f;
    m_deadUpdate = true;
    // Half of the crashing cars smoke; a motorcycle has nothing to smoke from.
    if (smoke && type != EnemyType::Motocycle)
        if (EnemyParticles* particles = m_enemyParticles.Get())
            particles->CallAction(EnemyParticlesAction::Smoke);
}

// Aims straight away from the rider on the flat, then takes a nearby point in the masked areas.
// With the rider at (0, 0, 0), the vehicle at (3, 0, 4) and the default distance, the direction is
// (0.6, 0, 0.8) and the aimed point (63, 0, 84).
Vector3 EnemyDie::CaculateDeadPosition() const {
    const Vector3 position = transform()->position();
    Vector3 away =
        Player::instance ? position - Player::instance->transform()->position() : transform()->forward();
    away.y = 0.0f;
    if (away.sqrMagnitude() < 1e-8f) away = transform()->forward();
    const Vector3 aimed = position + away.normalized() * maxDistance;
    NavMeshHit hit;
    if (NavMesh::SamplePosition(aimed, hit, DEAD_POSITION_SEARCH, m_navMeshMask)) return hit.position;
    // No verge in reach: slide straight towards the aimed point rather than to a point at infinity.
    return aimed;
}

void EnemyDie::OnGodHand() {
    if (IsDie) return;
    IsDie = true;
    Freeze();
    StopAllParticles();
    SetEnableMeshRenderer(false);
    SetColliderEnabled(false);
    SetGroundSamplerEnabled(false);
    if (GameObject* explosion = DetachParticle(EnemyParticlesAction::ExplosionDestroy))
        explosion->transform()->SetParent(nullptr, true);
    RemoveFromPool();
}

// IsDie stays false here, because OnAbductionEnd returns early on a dead vehicle and would then
// neither hide nor pool it.
void EnemyDie::OnAbductionStart() {
    if (IsDie) return;
    Freeze();
    StopAllParticles();
    SetColliderEnabled(false);
}

void EnemyDie::OnAbductionEnd() {
    if (IsDie) return;
    IsDie = true;
    SetEnableMeshRenderer(false);
    SetColliderEnabled(false);
    SetGroundSamplerEnabled(false);
    RemoveFromPool();
}

void EnemyDie::DestroyEnemy(GameObject& other) {
    Freeze();
    StopAllParticles();
    SetEnableMeshRenderer(false);
    SetColliderEnabled(false);
    SetGroundSamplerEnabled(false);
    // The explosion keeps its local offset under the other object and so moves along with it.
    if (GameObject* explosion = DetachParticle(EnemyParticlesAction::ExplosionDestroy))
        explosion->transform()->SetParent(other.transform(), false);
    RemoveFromPool();
}

// Returns null when no free slot has the action. DisableParticle notes the parent and local pose
// ahead of its wait, so callers reparent the effect only after this returns.
GameObject* EnemyDie::DetachParticle(EnemyParticlesAction action) {
    EnemyParticles* particles = m_enemyParticles.Get();
    GameObject* effect = particles ? particles->CallAction(action) : nullptr;
    if (effect && gameObject()->activeInHierarchy()) StartRoutine(DisableParticle(effect));
    return effect;
}

Routine EnemyDie::DisableParticle(Ref<GameObject> effect) {
    Transform* t = effect->transform();
    Ref<Transform> parent = t->parent();
    const Vector3 position = t->localPosition();
    const Quaternion rotation = t->localRotation();
    const Vector3 scale = t->localScale();
    co_await WaitForSeconds(TIME_DISABLE_PARTICLE);
    // The effect may have been destroyed during the wait. Otherwise the parent is restored first,
    // since the saved pose is relative to it.
    if (!effect) co_return;
    t = effect->transform();
    t->SetParent(parent.Get(), false);
    t->SetLocalPosition(position);
    t->SetLocalRotation(rotation);
    t->SetLocalScale(scale);
}

// Tries the shared pool, then the spawner, which needs an Enemy component, and last plain
// deactivation. In that last case a delay counts only while the object is active, as RemoveLater
// could not run otherwise.
void EnemyDie::RemoveFromPool(float delay) {
    if (pool) {
        pool->Remove(*this, delay);
        return;
    }
    if (EnemySpawner* spawner = EnemySpawner::instance; spawner && m_enemy) {
        if (delay > 0.0f)
            spawner->Remove(m_enemy.Get(), delay);
        else
            spawner->Remove(m_enemy.Get());
        return;
    }
    // No pool in this scene: just take the vehicle off the road.
    if (delay > 0.0f && gameObject()->activeInHierarchy())
        StartRoutine(RemoveLater(delay));
    else
        gameObject()->SetActive(false);
}

Routine EnemyDie::RemoveLater(float delay) {
    co_await WaitForSeconds(delay);
    gameObject()->SetActive(false);
}

// The body ends up non-kinematic, but without gravity, contacts or speed it stays where the code
// puts it.
void EnemyDie::Freeze() {
    Rigidbody* body = m_rigidbody.Get();
    if (!body) return;
    body->SetIsKinematic(false);
    body->SetDetectCollisions(false);
    body->SetUseGravity(false);
    body->SetVelocity(Vector3::zero);
    body->SetAngularVelocity(Vector3::zero);
}

void EnemyDie::SetColliderEnabled(bool enable) {
    if (Collider* collider = m_collider.Get()) collider->SetEnabled(enable);
}

// Switching the sampler off also stops its routines and its navigation agent, through
// EnemyNavMesh::OnDisable.
void EnemyDie::SetGroundSamplerEnabled(bool enable) {
    if (EnemyNavMesh* agent = m_agent.Get()) agent->SetEnabled(enable);
}

void EnemyDie::StopAllParticles() {
    if (EnemyParticles* particles = m_enemyParticles.Get()) particles->StopAll();
}

} // namespace zorbel
