#include "traffic/Enemy.h"

#include <cmath>

#include "core/Game.h"
#include "core/GameLayers.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "rider/Player.h"
#include "rider/SpeedScale.h"
#include "traffic/EnemyAI.h"
#include "traffic/EnemyMaterials.h"
#include "traffic/EnemyNavMesh.h"
#include "traffic/EnemyPath.h"
#include "traffic/EnemyShadow.h"
#include "traffic/EnemySpawner.h"
#include "traffic/GameObstacle.h"
#include "traffic/IEnemyCrash.h"
#include "traffic/IEnemyEffects.h"

namespace zorbel {

namespace {

// The ground ray starts this far above the vehicle and reaches this far down.
constexpr float GROUND_RAY_HEIGHT = 3.0f;
constexpr float GROUND_RAY_LENGTH = 100.0f;
// Pitch and roll follow the sampled ground at this lerp rate per second.
constexpr float TILT_DAMP = 5.0f;
// Metres (across the ground) within which a vehicle stands on its target point.
constexpr float ARRIVED = 0.01f;

// The cast goes from the component to an interface it may also implement, so it has to be tried at
// run time. Components already being destroyed are passed over, and null means none was found.
template <typename I>
I* FindInterface(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* found = dynamic_cast<I*>(c.get()); found && !c->IsDestroying()) return found;
    return nullptr;
}

void SetComponentEnabled(Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

// `raw` is the address of the interface part of an object, which can differ from the address of
// its component. So the comparison casts each component to the interface first instead of
// comparing component pointers.
void SetInterfaceEnabled(void* raw, const GameObject& object, bool enabled) {
    if (!raw) return;
    // The interfaces are implemented by components of this vehicle; find the component that is `raw`.
    for (const auto& c : object.components()) {
        if (dynamic_cast<IEnemyCrash*>(c.get()) == raw || dynamic_cast<IEnemyEffects*>(c.get()) == raw) {
            c->SetEnabled(enabled);
            return;
        }
    }
}

} // namespace

Enemy::Enemy() = default;

Enemy::Enemy(const Enemy& other)
    : Component(other), IPlayerHazard(other), yawDamp(other.yawDamp), maxSpeed(other.maxSpeed),
      damage(other.damage), engineAudioSource(other.engineAudioSource), explosionEvent(other.explosionEvent),
      hornEvent(other.hornEvent) {}

Enemy::~Enemy() = default;

void Enemy::FindSiblings() {
    m_enemyAI = GetComponent<EnemyAI>();
    m_enemyNavMesh = GetComponent<EnemyNavMesh>();
    m_agent = GetComponent<NavMeshAgent>();
    m_particles = FindInterface<IEnemyEffects>(*gameObject());
    m_enemyDie = FindInterface<IEnemyCrash>(*gameObject());
    m_enemyMaterials = GetComponent<EnemyMaterials>();
    m_enemyShadow = GetComponent<EnemyShadow>();
    if (!engineAudioSource.Get()) engineAudioSource = GetComponent<AudioSource>();
}

void Enemy::Awake() {
    FindSiblings();
    m_enemyPath = std::make_unique<EnemyPath>();
    m_gameObstacle = std::make_unique<GameObstacle>();

    if (m_enemyAI) {
        m_enemyAI->enemyPath = m_enemyPath.get();
        m_enemyAI->onBrake.Add(Delegate<float>::From<&Enemy::OnBrake>(this));
        m_enemyAI->onLeft.Add(Delegate<>::From<&Enemy::OnTurnLeft>(this));
        m_enemyAI->onRight.Add(Delegate<>::From<&Enemy::OnTurnRight>(this));
        m_enemyAI->onFinishBrake.Add(Delegate<>::From<&Enemy::OnFinishBrake>(this));
    }
    if (m_particles)
        m_particles->AddEvent(EnemyParticlesAction::ExplosionDestroy,
                              Delegate<>::From<&Enemy::PostExplosion>(this), EventPartycleType::OnPlay);

    m_gameObstacle->gameObject = gameObject();
    if (auto* box = GetComponent<BoxCollider>()) m_gameObstacle->size = box->size().z;
    m_gameObstacle->speed = maxSpeed;
    m_gameObstacle->Initialize();
    if (m_enemyAI) m_enemyAI->myObstacle = m_gameObstacle.get();

    if (m_agent) {
        m_agent->SetUpdatePosition(false);
        m_agent->SetUpdateRotation(false);
        m_agent->SetUpdateUpAxis(false);
    }

    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&Enemy::SilenceEngine>(this)));
    Keep(Hermes::Subscribe<DeathCause>(
        HermesEvent::PlayerDied, Hermes::CallbackT<DeathCause>::From<&Enemy::SilenceEngineOnDeath>(this)));
    Keep(
        Hermes::Subscribe(HermesEvent::PlayerResurrect, Hermes::Callback::From<&Enemy::SilenceEngine>(this)));
}

void Enemy::OnDestroy() {
    GameObstacle::RemoveFromStage(m_gameObstacle.get());
}

void Enemy::EnableSiblings(bool enabled) {
    SetComponentEnabled(m_enemyAI, enabled);
    SetComponentEnabled(m_enemyNavMesh, enabled);
    SetInterfaceEnabled(m_particles, *gameObject(), enabled);
    SetInterfaceEnabled(m_enemyDie, *gameObject(), enabled);
    if (AudioSource* engine = engineAudioSource.Get()) engine->SetEnabled(enabled);
}

void Enemy::OnEnable() {
    if (!m_gameObstacle) return; // not awake yet
    EnableSiblings(true);
    m_explodedThisLife = false;
    m_braking = false;
    m_speed = maxSpeed;
    SetComponentEnabled(m_enemyMaterials, true);
    SetComponentEnabled(m_enemyShadow, true);
    GameObstacle::AddToStage(m_gameObstacle.get());
}

void Enemy::OnDisable() {
    if (!m_gameObstacle) return;
    EnableSiblings(false);
    SetComponentEnabled(m_enemyMaterials, false);
    SetComponentEnabled(m_enemyShadow, false);
    GameObstacle::RemoveFromStage(m_gameObstacle.get());
}

void Enemy::Initialize(int pathIndex, int railIndex, float speedOffset, float maxNewSpeed,
                       float minNewSpeed) {
    m_enemyPath->Initialize(pathIndex, PLACEMENT_PATH_OFFSET, static_cast<RailType>(railIndex));
    m_gameObstacle->rail = static_cast<RailType>(railIndex);
    // The random range counts only when both bounds are above zero. With both at 0, maxSpeed 25
    // and an offset of 3, the speed is 28 before scaling.
    const float speed = (maxNewSpeed > 0.0f && minNewSpeed > 0.0f) ? Random::Range(minNewSpeed, maxNewSpeed)
                                                                   : maxSpeed + speedOffset;
    m_speed = speed * SPEED_SCALE;
    // Kept apart from m_speed, which braking overwrites, so that OnFinishBrake can restore it.
    m_maxSpeed = m_speed;
    // The record is read by the drivers and the spawner before this vehicle's first frame.
    m_gameObstacle->Update(m_speed, m_gameObstacle->rail);
    const Vector3 direction = (m_enemyPath->NextWayPoint() - transform()->position()).normalized();
    // Already standing on the way point gives a zero direction, and the vehicle keeps its heading.
    if (direction != DEFAULT_VECTOR3) transform()->SetForward(direction);
}

// The crash component's answer takes precedence; the renderers are searched when there is none.
bool Enemy::IsVisible() const {
    if (m_enemyDie) return m_enemyDie->IsVisible();
    for (const MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>())
        if (renderer->isVisible()) return true;
    return false;
}

void Enemy::SetSpeed(float speed) {
    m_speed = speed;
}

bool Enemy::Wrecked() const {
    return m_enemyDie && m_enemyDie->IsDead();
}

void Enemy::Update() {
    const GameStatus status = Game::Status();
    if (status != GameStatus::Playing && status != GameStatus::Dead) return;
    Transform* t = transform();
    m_currentPosition = t->position();
    if (Wrecked()) return;

    m_enemyPath->Update(m_currentPosition);
    m_gameObstacle->Update(m_speed, m_enemyPath->Rail);

    const Vector3 offset = m_enemyPath->NextWayPoint() - m_currentPosition;
    const Vector3 direction = offset.normalized();
    // Standing on its target (up to the ground's height there) counts as no direction too.
    if (direction == DEFAULT_VECTOR3 || offset.x * offset.x + offset.z * offset.z < ARRIVED * ARRIVED) return;
    // The heading of a rotation looking along `direction` (its yaw does not depend on the climb).
    const float targetYaw = Mathf::Repeat(std::atan2(direction.x, direction.z) * Mathf::Rad2Deg, 360.0f);

    float dt = Time::deltaTime();
    if (status == GameStatus::Dead) dt *= DEAD_TIME_SCALE;

    const Vector3 euler = t->localEulerAngles();
    const float groundPitch = m_enemyNavMesh ? m_enemyNavMesh->pitch : 0.0f;
    const float groundRoll = m_enemyNavMesh ? m_enemyNavMesh->roll : 0.0f;
    const Vector3 newEuler(Mathf::LerpAngle(euler.x, groundPitch, dt * TILT_DAMP),
                           Mathf::LerpAngle(euler.y, targetYaw, dt * yawDamp),
                           Mathf::LerpAngle(euler.z, groundRoll, dt * TILT_DAMP));

    Vector3 moved = m_currentPosition + t->forward() * (dt * m_speed);
    // Past the rail's end, a vehicle within this frame's step of the last point stops on it; overshooting
    // would leave it circling there.
    const Vector3 toTarget = m_enemyPath->NextWayPoint() - m_currentPosition;
    if (m_enemyPath->CurrentIndex() >= m_enemyPath->PointsCount() &&
        toTarget.sqrMagnitude() <= (dt * m_speed) * (dt * m_speed))
        moved = m_enemyPath->NextWayPoint();
    t->SetLocalPosition(moved);
    t->SetLocalEulerAngles(newEuler);

    constexpr int roadMask = 1 << GameLayers::ROAD;
    const Vector3 up = t->up();
    RaycastHit hit;
    const Vector3 base =
        Physics::Raycast(moved + up * GROUND_RAY_HEIGHT, -up, hit, GROUND_RAY_LENGTH, roadMask)
            ? hit.point
            : OnMesh(moved);
    const Vector3 placed = base + up * (m_agent ? m_agent->baseOffset() : 0.0f);
    t->SetLocalPosition(placed);
    if (m_agent) m_agent->SetNextPosition(placed);
}

Vector3 Enemy::OnMesh(const Vector3& position) const {
    // The agent keeps the vehicle on the navigation mesh (road and verges). Its point is only needed off the
    // road surface: a path aimed far ahead (lane changes add up) runs straight across the inside of a bend.
    NavMeshHit onMesh;
    const int areas = m_agent ? m_agent->areaMask() : NavMesh::AllAreas;
    if (NavMesh::SamplePosition(position, onMesh, NavMeshAgent::SNAP_DISTANCE, areas)) return onMesh.position;
    return position;
}

void Enemy::OnBrake(float speed) {
    m_speed = speed;
    if (m_particles) m_particles->CallAction(EnemyParticlesAction::Break);
    // The driver sounds the horn as it starts braking, not on every frame it keeps braking.
    if (!m_braking) AudioEvents::Post(hornEvent, gameObject());
    m_braking = true;
}

void Enemy::OnTurnLeft() {
    if (m_particles) m_particles->CallAction(EnemyParticlesAction::TurnLeft);
}

void Enemy::OnTurnRight() {
    if (m_particles) m_particles->CallAction(EnemyParticlesAction::TurnRight);
}

void Enemy::OnFinishBrake() {
    m_braking = false;
    // Back to the speed given at placement: the authored maxSpeed is unscaled and would be too fast.
    m_speed = m_maxSpeed;
}

void Enemy::PostExplosion() {
    ++m_explosionsPosted;
    m_explodedThisLife = true;
    // Heard at the rider, wherever the wreck is.
    Player* rider = Player::instance;
    AudioEvents::Post(explosionEvent, rider ? rider->gameObject() : nullptr);
}

// Either sign is enough, so a vehicle without a crash component counts as wrecked once its
// explosion has started.
bool Enemy::IsWrecked() const {
    return m_explodedThisLife || Wrecked();
}

// Hits on an already wrecked vehicle, or outside play, are not counted as rider crashes.
void Enemy::OnCollisionEnter(const Collision& collision) {
    if (!Game::isPlaying() || Wrecked() || !collision.collider) return;
    if (collision.collider->GetComponentInParent<Player>()) {
        if (EnemySpawner* spawner = EnemySpawner::instance) spawner->CountRiderCrash();
    }
}

void Enemy::SilenceEngine() {
    if (!isActiveAndEnabled()) return;
    if (AudioSource* engine = engineAudioSource.Get()) engine->SetEnabled(false);
}

void Enemy::SilenceEngineOnDeath(DeathCause) {
    SilenceEngine();
}

} // namespace zorbel
