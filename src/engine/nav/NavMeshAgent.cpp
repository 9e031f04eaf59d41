#include "engine/nav/NavMeshAgent.h"

#include "engine/Log.h"
#include "engine/Transform.h"

namespace zorbel {

bool NavMeshAgent::Snap(const Vector3& foot) const {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(foot, hit, SNAP_DISTANCE, m_areaMask)) return false;
    m_nextPosition = hit.position;
    m_onNavMesh = true;
    return true;
}

Vector3 NavMeshAgent::Foot() const {
    return transform()->position() - Vector3::up * m_baseOffset;
}

void NavMeshAgent::PlaceObject() {
    transform()->SetPosition(m_nextPosition + Vector3::up * m_baseOffset);
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    // The game hands positions over every frame, in flight too; a disabled agent just lets them pass.
    if (!isActiveAndEnabled()) return;
    m_handedPosition = position;
    m_handedOver = true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled()) {
        Log::Warning(Log::Cat("NavMeshAgent: cannot warp the disabled agent of ", name()));
        return false;
    }
    m_handedOver = false;
    if (!Snap(position)) {
        m_onNavMesh = false;
        Log::Warning(Log::Cat("NavMeshAgent: no navigation mesh near the warp target of ", name()));
        return false;
    }
    if (m_updatePosition) PlaceObject();
    return true;
}

void NavMeshAgent::OnEnable() {
    // Landing or being switched on: join the mesh where the object now is.
    m_handedOver = false;
    m_onNavMesh = false;
    if (Snap(Foot()) && m_updatePosition) PlaceObject();
}

void NavMeshAgent::OnDisable() {
    Resolve(); // what was handed over while on still counts
    m_onNavMesh = false;
}

void NavMeshAgent::LateUpdate() {
    if (m_updatePosition) {
        m_handedOver = false;
        m_onNavMesh = false;
        if (Snap(Foot())) PlaceObject();
    } else if (!m_onNavMesh) {
        // The mesh may have arrived after the agent (scene order): join it as soon as it is there.
        Resolve();
        if (!m_onNavMesh) Snap(Foot());
    }
}

} // namespace zorbel
