#pragma once

#include <cstdint>
#include <vector>

#include "engine/Delegate.h"
#include "engine/math/Vector3.h"
#include "road/RailType.h"

namespace zorbel {

/// Where a vehicle is along its lane's rail: the point it heads for and the lanes beside it.
/// Plain object owned by the vehicle and shared with its driver; the points belong to the road.
class EnemyPath {
public:
    /// Distance at which a point counts as reached.
    static constexpr float MIN_DISTANCE = 10.0f;

    /// Fired in every update in which the index has run one past the last point.
    Event<> onFinishPath;

    /// The lane followed, refreshed by Update.
    RailType Rail = RailType::Center;
    /// The lanes beside it, clamped to the road: on an outer lane the outside neighbour is the lane itself.
    RailType LeftRail = RailType::Left;
    RailType RightRail = RailType::Right;

    /// Heads for point `indexPath` + `offset` of `rail`.
    void Initialize(int32_t indexPath, int32_t offset, RailType rail);
    /// Switches to `rail` and moves the index `offset` points on; `position` is not used.
    void UpdateIndex(const Vector3& position, int32_t offset, RailType rail);
    /// Advances the index when the current point is reached; fires onFinishPath past the end.
    void Update(const Vector3& position);

    Vector3 CurrentWayPoint() const { return GetPoint(0); }
    Vector3 NextWayPoint() const { return GetPoint(1); }
    int32_t CurrentIndex() const { return m_currentIndex; }
    int32_t PointsCount() const { return m_pointsCount; }
    /// The point `offset` past the current one, clamped to the last point; the zero point with no rail.
    Vector3 GetPoint(int32_t offset) const;

    // The driver reads and resets the raw index of a lane change.
    int32_t m_currentIndex = 0;

private:
    void SetRail(RailType rail);

    RailType m_rail = RailType::Center;
    const std::vector<Vector3>* m_points = nullptr;
    int32_t m_pointsCount = 0;
};

} // namespace zorbel
