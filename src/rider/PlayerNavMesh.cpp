#include "rider/PlayerNavMesh.h"

#include "core/Game.h"
#include "core/GameLayers.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "rider/NavMeshUtility.h"
#include "rider/Player.h"
#include "rider/PlayerRoadIndex.h"

namespace zorbel {

bool PlayerNavMesh::SamplePosition(const Vector3& position, Vector3& hitPosition) {
    return NavMeshUtility::SamplePosition(position, hitPosition, SAMPLE_POSITION_DISTANCE, NavMesh::AllAreas);
}

bool PlayerNavMesh::OffMesh(const Vector3& position, const Vector3& nearest) {
    const float dx = position.x - nearest.x;
    const float dz = position.z - nearest.z;
    return dx * dx + dz * dz > OFF_MESH_TOLERANCE * OFF_MESH_TOLERANCE;
}

// The agent's enabled flag is the flight state: PlayerJump disables it on take-off. A rider
// without an agent never counts as flying.
bool PlayerNavMesh::IsFlying() const {
    const NavMeshAgent* agent = m_agent.Get();
    return agent && !agent->enabled();
}

void PlayerNavMesh::FindParts() {
    m_partsFound = true;
    m_agent = GetComponent<NavMeshAgent>();
    m_roadIndex = GetComponent<PlayerRoadIndex>();
}

void PlayerNavMesh::Awake() {
    FindParts();
    // The agent only takes the positions we hand it; moving and turning the rider is ours.
    if (NavMeshAgent* agent = m_agent.Get()) {
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
        agent->SetUpdateUpAxis(false);
    }
}

void PlayerNavMesh::Start() {
    // Seeds the smoothing with the rider's real axes, so the first blend starts from a valid
    // direction.
    m_forwardDirection = transform()->forward();
    m_sideDirection = transform()->right();
}

void PlayerNavMesh::LateUpdate() {
    if (!Game::isPlaying() || !Player::controlsEnable) return;
    if (!m_partsFound) FindParts();
    Transform* t = transform();
    const float dt = Time::deltaTime();
    Vector3 p = t->position();
    const Vector3 r = t->right();
    const Vector3 f = t->forward();

    // Samples that miss read as the origin; the smoothing below soaks up that one odd frame.
    Vector3 sR, sL, sF, sB;
    SamplePosition(p + r * (SIDE_DISTANCE_SEPARATION * 0.5f), sR);
    SamplePosition(p - r * (SIDE_DISTANCE_SEPARATION * 0.5f), sL);
    SamplePosition(p + f * (FORWARD_DISTANCE_SEPARATION * 0.5f), sF);
    SamplePosition(p - f * (FORWARD_DISTANCE_SEPARATION * 0.5f), sB);

    bool backOnRoad = false;
    Vector3 walkable;
    NavMeshHit here;
    const bool nearMesh = NavMesh::SamplePosition(p, here, SAMPLE_POSITION_DISTANCE, NavMesh::AllAreas);
    if (nearMesh &&
        (here.mask & ((1 << GameLayers::LEFT_VERGE_AREA) | (1 << GameLayers::RIGHT_VERGE_AREA))) != 0) {
        const Vector3 nextWayPoint = m_roadIndex ? m_roadIndex->NextWayPoint() : Vector3::zero;
        const bool right = Vector3::Dot(p - nextWayPoint, r) >= 0.0f;
        backOnRoad =
            NavMeshUtility::SamplePosition(p, walkable, SAMPLE_POSITION_DISTANCE, 1 << GameLayers::ROAD_AREA);
        m_roadEdge = right ? RoadEdge::Right : RoadEdge::Left;
    } else {
        m_roadEdge = RoadEdge::None;
    }

    m_forwardDirection = Vector3::Lerp(m_forwardDirection, sF - sB, forwardDamp * dt);
    m_sideDirection = Vector3::Lerp(m_sideDirection, sR - sL, sideDamp * dt);

    // A verge can be ridden along, never past: the rider goes back to the nearest drivable point.
    if (backOnRoad) {
        p = walkable;
    } else if (nearMesh && !IsFlying() && OffMesh(p, here.position)) {
        // Where no verge guards the mesh's edge (the road's two ends) the edge itself holds a rider on the
        // ground, who slides along it until steered away.
        p = here.position;
    }

    NavMeshAgent* agent = m_agent.Get();
    const Vector3 u = t->up();
    RaycastHit hit;
    constexpr int roadMask = 1 << GameLayers::ROAD;
    if (Physics::Raycast(p + u * GROUND_RAY_HEIGHT, -u, hit, GROUND_RAY_LENGTH, roadMask))
        p = hit.point + hit.normal * (agent ? agent->baseOffset() : 0.0f);

    t->SetPosition(p);
    if (agent) agent->SetNextPosition(p);
}

} // namespace zorbel
