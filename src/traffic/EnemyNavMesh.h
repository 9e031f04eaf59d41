#pragma once

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class NavMeshAgent;

/// A vehicle's ground sampler: five times a second it samples the navigation mesh ahead, behind and to both
/// sides, and keeps the slope along (`pitch`) and across (`roll`) the vehicle for Enemy to lean into.
class EnemyNavMesh : public Component {
public:
    /// Metres from the vehicle to each ground sample.
    static constexpr float DISTANCE_SAMPLE_POSITION = 10.0f;
    /// Seconds between samplings.
    static constexpr float SAMPLE_PERIOD = 0.2f;
    /// Search radius of a sample.
    static constexpr float SAMPLE_RADIUS = 25.0f;

    /// The ground's slope along and across the vehicle in degrees, as last sampled.
    float pitch = 0.0f;
    float roll = 0.0f;

    EnemyNavMesh() = default;
    EnemyNavMesh(const EnemyNavMesh& other);

    const Vector3& Forward() const { return m_forward; }
    const Vector3& Side() const { return m_side; }
    /// One sampling now (the loop calls it every SAMPLE_PERIOD).
    void Sample();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine EnableAgentLater();
    Routine SampleLoop();

    NavMeshAgent* m_agent = nullptr;
    Vector3 m_forward;
    Vector3 m_side;
    Vector3 m_forwardAxis = Vector3::forward;
    Vector3 m_rightAxis = Vector3::right;
    RoutineHandle m_enableRoutine;
    RoutineHandle m_sampleRoutine;
};

} // namespace zorbel
