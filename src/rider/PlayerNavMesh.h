#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "rider/IPlayerGround.h"
#include "road/RoadEdge.h"

namespace zorbel {

class NavMeshAgent;
class PlayerRoadIndex;

/// The rider's ground follower: keeps the rider on the road surface, tells which verge it is on and holds it
/// inside the drivable area, and smooths the ground's directions along and across the rider, from which the
/// rider takes its pitch and roll. The rider is airborne exactly while its navigation-mesh agent is off.
class PlayerNavMesh : public Component, public IPlayerGround {
public:
    /// Search radius for the nearest navigation-mesh point.
    static constexpr float SAMPLE_POSITION_DISTANCE = 10.0f;
    /// Spacing of the two sideways ground samples.
    static constexpr float SIDE_DISTANCE_SEPARATION = 3.0f;
    /// Spacing of the two forward ground samples.
    static constexpr float FORWARD_DISTANCE_SEPARATION = 3.0f;
    /// Height above the rider from which the ground ray starts.
    static constexpr float GROUND_RAY_HEIGHT = 5.0f;
    /// Longest ground ray.
    static constexpr float GROUND_RAY_LENGTH = 200.0f;
    /// How far, across the ground, a rider on the ground may stand from the mesh before it is put back.
    static constexpr float OFF_MESH_TOLERANCE = 0.05f;

    /// Smoothing rate of the forward direction, per second.
    float forwardDamp = 3.0f;
    /// Smoothing rate of the side direction, per second.
    float sideDamp = 3.0f;

    /// Which verge the rider is on.
    RoadEdge roadEdge() const { return m_roadEdge; }
    void SetRoadEdge(RoadEdge edge) { m_roadEdge = edge; }
    /// The smoothed ground direction along the rider (not normalised).
    const Vector3& ForwardDirection() const { return m_forwardDirection; }
    /// The smoothed ground direction across the rider, toward its right (not normalised).
    const Vector3& SideDirection() const { return m_sideDirection; }

    bool IsFlying() const override;
    RoadEdge GetRoadEdge() const override { return m_roadEdge; }

    /// The nearest navigation-mesh point within SAMPLE_POSITION_DISTANCE in any area; the zero vector and
    /// false when there is none.
    static bool SamplePosition(const Vector3& position, Vector3& hitPosition);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void FindParts();
    /// `position` lies beyond `nearest`, its nearest mesh point, across the ground.
    static bool OffMesh(const Vector3& position, const Vector3& nearest);

    Vector3 m_forwardDirection;
    Vector3 m_sideDirection;
    RoadEdge m_roadEdge = RoadEdge::None;

    bool m_partsFound = false;
    Ref<NavMeshAgent> m_agent;
    Ref<PlayerRoadIndex> m_roadIndex;
};

} // namespace zorbel
