#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace zorbel {

/// What the autopilot asks of the traffic so it can pick a clear lane.
class IRaceBotTraffic {
public:
    virtual ~IRaceBotTraffic() = default;

    /// The nearest traffic on lane `lane` from `behind` metres behind to `ahead` metres in front of
    /// `laneCentre` (a point of that lane's rail beside the rider), measured along `forward`: true when there
    /// is one, with its signed distance to its nearer end in `gap` (negative behind, 0 alongside) and its
    /// speed in `speed`.
    virtual bool NearestOnLane(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float behind,
                               float ahead, float& gap, float& speed) const = 0;

    /// The nearest thing standing on lane `lane` (a barrier, a mine) from `laneCentre` to `ahead` metres in
    /// front, measured as NearestOnLane does: true when there is one, its distance in `gap`. Standing things
    /// cost little to hit beside a vehicle, so the autopilot steers round them and never brakes for them.
    virtual bool NearestStanding(int32_t lane, const Vector3& laneCentre, const Vector3& forward, float ahead,
                                 float& gap) const {
        (void)lane, (void)laneCentre, (void)forward, (void)ahead, (void)gap;
        return false;
    }
};

} // namespace zorbel
