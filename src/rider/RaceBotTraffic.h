#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace zorbel {

class IRaceBotTraffic;

/// The autopilot's traffic sense: which lane to ride and whether to brake, from the traffic around the rider.
class RaceBotTraffic {
public:
    /// What the autopilot should do about the traffic.
    struct Advice {
        /// The lane to ride toward (the current one when it is clear or nothing better is in reach).
        int32_t lane = 1;
        /// Slower traffic is too close ahead on the lane or on the rider's own line.
        bool brake = false;
    };

    /// Alongside within this many metres, a lane is taken.
    static constexpr float BESIDE = 6.0f;
    /// To cross from one outer lane to the other, the centre lane needs this much room.
    static constexpr float CROSSING = 25.0f;
    /// Another lane must be this many metres clearer to be worth the change.
    static constexpr float BETTER_BY = 5.0f;
    /// It brakes when the gap is under this margin plus BRAKE_SECONDS of the speed difference.
    static constexpr float BRAKE_MARGIN = 10.0f;
    static constexpr float BRAKE_SECONDS = 1.6f;

    /// Advice for a rider at `position` (near rail point `start`) riding toward `lane` at `speed`, looking
    /// `reach` metres ahead; `searchWindow` bounds the rail searches. Needs a road with three rails.
    static Advice Advise(const IRaceBotTraffic& traffic, const Vector3& position, int32_t start, int32_t lane,
                         float speed, float reach, int32_t searchWindow);
};

} // namespace zorbel
