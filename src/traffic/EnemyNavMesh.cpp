#include "traffic/EnemyNavMesh.h"

#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "rider/NavMeshUtility.h"

namespace zorbel {

namespace {

// The agent joins the mesh this many frames after the vehicle is placed, once its placement has settled.
constexpr int AGENT_ENABLE_FRAMES = 2;
// A failed sample counts as the zero point.
Vector3 SampleGround(const Vector3& position) {
    Vector3 hit;
    NavMeshUtility::SamplePosition(position, hit, EnemyNavMesh::SAMPLE_RADIUS, NavMesh::AllAreas);
    return hit;
}

float LookPitch(const Vector3& direction) {
    return Quaternion::LookRotation(direction).eulerAngles().x;
}

} // namespace

EnemyNavMesh::EnemyNavMesh(const EnemyNavMesh& other)
    : Component(other), pitch(other.pitch), roll(other.roll) {}

void EnemyNavMesh::Awake() {
    m_agent = GetComponent<NavMeshAgent>();
    if (m_agent) m_agent->SetEnabled(false);
    m_forwardAxis = transform()->forward();
    m_rightAxis = transform()->right();
}

void EnemyNavMesh::OnEnable() {
    m_forwardAxis = transform()->forward();
    m_rightAxis = transform()->right();
    if (m_agent) {
        // The engine's agent never steers, so it has no speed to raise out of the way. Its own placement
        // stays off, as the vehicle set it: the vehicle follows the ground by its ray and only looks for
        // the mesh where the ray finds no road, which a snap every frame would look up for nothing.
        m_agent->SetUpdateRotation(false);
        m_enableRoutine = StartRoutine(EnableAgentLater());
    }
    m_sampleRoutine = StartRoutine(SampleLoop());
}

void EnemyNavMesh::OnDisable() {
    if (m_agent) m_agent->SetEnabled(false);
    StopRoutine(m_enableRoutine);
    StopRoutine(m_sampleRoutine);
}

Routine EnemyNavMesh::EnableAgentLater() {
    co_await WaitFrames(AGENT_ENABLE_FRAMES);
    if (m_agent) m_agent->SetEnabled(true);
}

Routine EnemyNavMesh::SampleLoop() {
    for (;;) {
        co_await WaitForSeconds(SAMPLE_PERIOD);
        Sample();
    }
}

void EnemyNavMesh::Sample() {
    // The vehicle's own axes at this moment: axes kept from its placement would sample across the road
    // once it has turned into a bend or changed lane.
    const Transform* t = transform();
    m_forwardAxis = t->forward();
    m_rightAxis = t->right();
    const Vector3 position = t->position();
    const Vector3 front = SampleGround(position + m_forwardAxis * DISTANCE_SAMPLE_POSITION);
    const Vector3 back = SampleGround(position - m_forwardAxis * DISTANCE_SAMPLE_POSITION);
    m_forward = front - back;
    if (m_forward != Vector3::zero) pitch = LookPitch(m_forward);
    const Vector3 right = SampleGround(position + m_rightAxis * DISTANCE_SAMPLE_POSITION);
    const Vector3 left = SampleGround(position - m_rightAxis * DISTANCE_SAMPLE_POSITION);
    m_side = right - left;
    if (m_side != Vector3::zero) roll = LookPitch(-m_side);
}

} // namespace zorbel
