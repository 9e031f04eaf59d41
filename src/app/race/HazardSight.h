#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "rider/IRaceBotTraffic.h"

namespace zorbel {

class GameObject;

/// The autopilot's sight of the road ahead: the traffic (through the lane view it wraps) and what stands
/// still on the road: barriers and mines, the meteorites' mines once they land. Holes are left out: riding
/// over one costs nothing, only landing in one from a jump does. The race's objects are looked over again
/// every second, and anew on a new race.
class HazardSight final : public IRaceBotTraffic {
public:
    /// Half the rider's width with a little room to spare, added to each hazard's own half width.
    static constexpr float RIDER_HALF_WIDTH = 0.9f;
    /// Seconds between looks over the race's objects (mines appear where meteorites land).
    static constexpr float REFRESH_SECONDS = 1.0f;

    /// The traffic's lane view (not owned).
    IRaceBotTraffic* traffic = nullptr;

    bool NearestOnLane(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float behind,
                       float ahead, float& gap, float& speed) const override;
    bool NearestStanding(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float ahead,
                         float& gap) const override;

    /// Standing hazards it knows of now.
    std::size_t hazardCount() const { return m_hazards.size(); }

private:
    struct Standing {
        Vector3 position;
        float length = 1.0f;
        float halfWidth = 0.5f;
    };
    void Refresh() const;

    mutable std::vector<Standing> m_hazards;
    mutable Ref<GameObject> m_road; // the road of the race they were looked up for
    mutable float m_lookedAt = -1.0f;
};

} // namespace zorbel
