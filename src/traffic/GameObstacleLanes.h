#pragma once

#include "rider/IRaceBotTraffic.h"

namespace zorbel {

/// The autopilot's view of the lane occupants on the road (GameObstacle::onStage).
class GameObstacleLanes final : public IRaceBotTraffic {
public:
    /// An occupant that has not yet swung over to its lane still counts for the lane it is physically in when
    /// it is this close (metres) to that lane's line.
    static constexpr float LANE_HALF_WIDTH = 1.8f;
    /// ... within this many metres ahead or behind, where the road is about straight.
    static constexpr float NEAR_DISTANCE = 90.0f;

    bool NearestOnLane(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float behind,
                       float ahead, float& gap, float& speed) const override;
};

} // namespace zorbel
