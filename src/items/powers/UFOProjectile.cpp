/*
 * Each activation places the projectile on the rider, picks a lane and a speed, and starts a path;
 * Update then steers along it until a vehicle is hit or the path finishes. m_flying links the
 * stages: OnEnable sets it last, once the run is set up, and UFOBoost reads it right after
 * activation to learn whether the launch took. A hit goes to UFOBoost::Abduction, the end of the
 * path to UFOBoost::Clear.
 */
#include "items/powers/UFOProjectile.h"

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "items/powers/UFOBoost.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"
#include "rider/PlayerRoadIndex.h"
#include "road/Road.h"
#include "traffic/Enemy.h"
#include "traffic/EnemyNavMesh.h"

namespace zorbel {

// m_enemyPath is left out because its onFinishPath may already hold a handler bound to the source
// object; the copy binds its own in Awake.
UFOProjectile::UFOProjectile(const UFOProjectile& other) : Component(other), boost(other.boost) {}

int UFOProjectile::ChooseLane(float d0, float d1, float d2) {
    if (d1 < d0 && d1 < d2) return 1;
    if (d2 < d0 && d2 < d1) return 2;
    return 0;
}

void UFOProjectile::Awake() {
    m_transform = transform();
    m_enemyNavMesh = GetComponent<EnemyNavMesh>();
    m_rigidbody = GetComponent<Rigidbody>();
    m_enemyPath.onFinishPath.Add(Event<>::Handler::From<&UFOProjectile::ClearPower>(this));
}

void UFOProjectile::OnEnable() {
    m_flying = false;
    Player* rider = Player::instance;
    // Launched only into a running race with a rider; the power sees to the rest.
    if (!Game::isPlaying() || !rider) return;

    // It starts inside the rider: the two must not shove each other.
    for (Collider* own : GetComponentsInChildren<Collider>(true))
        for (Collider* theirs : rider->GetComponentsInChildren<Collider>(true))
            Physics::IgnoreCollision(*own, *theirs);

    const Vector3 origin = rider->transform()->position();
    transform()->SetPositionAndRotation(origin, rider->transform()->rotation());

    const PlayerRoadIndex* roadIndex = rider->GetPlayerRoadIndex();
    const int index = roadIndex ? roadIndex->Index() : 0;
    float d[Road::RAIL_COUNT];
    for (int lane = 0; lane < Road::RAIL_COUNT; ++lane)
        d[lane] = (Road::SearchBestPoint(origin, lane, index, LANE_WINDOW) - origin).sqrMagnitude();
    m_lane = ChooseLane(d[0], d[1], d[2]);

    const PlayerEngine* engine = rider->GetPlayerEngine();
    const float power = boost ? boost->speed : UFOBoost::DEFAULT_SPEED;
    // With the rider at 20 and the default power of 25 this gives 20 + 25 * 0.66666675, about
    // 36.67.
    m_speed = (engine ? engine->Speed() : 0.0f) + power * SPEED_SCALE;

    m_enemyPath.Initialize(index, PATH_OFFSET, static_cast<RailType>(m_lane));
    m_flying = true;
}

void UFOProjectile::ClearPower() {
    if (UFOBoost* power = boost.Get()) power->Clear();
}

void UFOProjectile::Update() {
    if (!m_flying || !Game::isPlaying()) return;
    const Vector3 position = transform()->position();
    m_enemyPath.Update(position);
    if (!isActiveAndEnabled()) return; // the end of the path ended the power
    const Vector3 direction = (m_enemyPath.NextWayPoint() - position).normalized();
    // Exactly on the waypoint there is no direction to look along, so position and rotation stay
    // as they are for this frame.
    if (direction == Vector3::zero) return;

    const float dt = Time::deltaTime();
    const Vector3 euler = transform()->localEulerAngles();
    const float targetYaw = Quaternion::LookRotation(direction).eulerAngles().y;
    const EnemyNavMesh* ground = m_enemyNavMesh.Get();
    const float pitch = Mathf::LerpAngle(euler.x, ground ? ground->pitch : 0.0f, dt * 5.0f);
    // Yaw closes twice as fast as pitch and roll: at dt 0.02 it covers a fifth of the remaining
    // turn, they cover a tenth.
    const float yaw = Mathf::LerpAngle(euler.y, targetYaw, dt * 10.0f);
    const float roll = Mathf::LerpAngle(euler.z, ground ? ground->roll : 0.0f, dt * 5.0f);
    transform()->SetLocalEulerAngles({pitch, yaw, roll});
    transform()->SetPosition(position + transform()->forward() * (dt * m_speed));
}

void UFOProjectile::OnCollisionEnter(const Collision& collision) {
    StopBody();
    if (!m_flying || !collision.collider) return;
    Enemy* vehicle = collision.collider->GetComponentInParent<Enemy>();
    if (!vehicle) return;
    // Cleared before the hand-over, so a further contact in the same physics step returns early
    // and only one vehicle is taken per launch.
    m_flying = false;
    gameObject()->SetActive(false);
    if (UFOBoost* power = boost.Get()) power->Abduction(*vehicle);
}

void UFOProjectile::OnCollisionStay(const Collision&) {
    StopBody();
}

// Update moves the transform directly, so velocity that a contact gives the body is wiped on both
// enter and stay.
void UFOProjectile::StopBody() {
    if (Rigidbody* body = m_rigidbody.Get()) {
        body->SetVelocity(Vector3::zero);
        body->SetAngularVelocity(Vector3::zero);
    }
}

} // namespace zorbel
