#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "rider/IRaceBotTraffic.h"

namespace zorbel {

class GameObject;

/// The autopilot's sight of the road ahead: the traffic (through the lane view it wraps) and what stands
/// still on the road, as standing occupants of the lanes: barriers, holes and mines, the meteorites' mines
/// once they land. The race's objects are looked over again every second, and anew on a new race.
class HazardSight final : public IRaceBotTraffic {
public:
    /// Half the width a standing hazard takes of a lane, with the rider's own width.
    static constexpr float HALF_WIDTH = 1.8f;
    /// Seconds between looks over the race's objects (mines appear where meteorites land).
    static constexpr float REFRESH_SECONDS = 1.0f;

    /// The traffic's lane view (not owned).
    IRaceBotTraffic* traffic = nullptr;

    bool NearestOnLane(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float behind,
                       float ahead, float& gap, float& speed) const override;

    /// Standing hazards it knows of now.
    std::size_t hazardCount() const { return m_hazards.size(); }

private:
    struct Standing {
        Vector3 position;
        float length = 1.0f;
    };
    void Refresh() const;

    mutable std::vector<Standing> m_hazards;
    mutable Ref<GameObject> m_road; // the road of the race they were looked up for
    mutable float m_lookedAt = -1.0f;
};

} // namespace zorbel
