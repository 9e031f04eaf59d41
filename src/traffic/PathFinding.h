#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// A small rail follower that moves nothing itself: it keeps the point of its rail that its object heads for
/// and destroys the object once the rail's last point is reached. Props that ride along the road use it.
class PathFinding : public Component {
public:
    /// Distance at which a point counts as reached.
    float minDistance = 10.0f;

    PathFinding() = default;
    PathFinding(const PathFinding& other)
        : Component(other), minDistance(other.minDistance), m_railIndex(other.m_railIndex) {}

    int32_t RailIndex() const { return m_railIndex; }
    void SetRailIndex(int32_t rail) { m_railIndex = rail; }
    int32_t Index() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }
    /// The rail's last point index (its point count - 1); -1 without a rail.
    int32_t CountWayPoints() const;
    Vector3 WayPoint() const;
    Vector3 NextWayPoint() const;
    /// Jumps to the rail point nearest the object (searched from point 0 over the whole rail) plus `amount`.
    void UpdateIndex(int32_t amount);

    void Update() override;

private:
    Vector3 Point(int32_t index) const;

    int32_t m_railIndex = 1;
    int32_t m_index = 0;
};

} // namespace zorbel
