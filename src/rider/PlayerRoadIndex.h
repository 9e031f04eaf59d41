#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/math/Vector3.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerGround.h"
#include "rider/RiderPart.h"

namespace zorbel {

/// Follows the rider's progress along the centre rail as a point index, keeps the local direction of the
/// road, and shows the wrong-way warning while the rider faces backwards.
class PlayerRoadIndex : public Component {
public:
    /// The rail progress is measured on: the centre one.
    static constexpr int32_t RAIL_INDEX = 1;
    /// How many points around the last index a re-search looks at.
    static constexpr int32_t SEARCH_WINDOW = 50;

    /// Arrival radius around a rail point, in metres.
    float distanceToPoint = 10.0f;

    /// The rider's progress: the next point ahead, never past the rail's last point.
    int32_t Index() const;
    /// The centre rail point the rider rides toward.
    Vector3 NextWayPoint() const;
    /// The centre rail point before NextWayPoint (point 0 at the very start).
    Vector3 LastWayPoint() const;
    /// Points of the centre rail less one: the highest index.
    int32_t CountPointsInRail() const;
    /// The current rail segment, last point to next point (not normalised).
    const Vector3& RoadDirection() const { return m_roadDirection; }
    /// The wrong-way warning is showing.
    bool WrongWayShown() const { return m_enableWrongWay; }

    void Start() override;
    void Update() override;

private:
    void FindParts();
    void ShowWrongWay(bool show);

    int32_t m_index = 0;
    Vector3 m_roadDirection;
    bool m_LastIsFollowRoad = false;
    bool m_enableWrongWay = false;

    bool m_partsFound = false;
    RiderPart<IPlayerEffects> m_effects;
    RiderPart<IPlayerGround> m_ground;
};

} // namespace zorbel
