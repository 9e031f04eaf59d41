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
        /// The lane to ride toward: the wanted one when the rider can get there and it is clear, else the
        /// clearest lane it can get to from the lane it is in (never across a busy lane).
        int32_t lane = 1;
        /// Slower traffic is too close ahead on the lane or on the rider's own line.
        bool brake = false;
        /// The lane the rider is in now (the rail nearest to it across the road).
        int32_t here = 1;
        /// Closing on traffic faster than the rider's limit: let off the throttle.
        bool coast = false;
        /// The lane the rider is in and the one it rides toward are clear of slower traffic as far as the
        /// look went: room for nitro.
        bool clear = true;
    };

    /// Alongside within this many metres, a lane is taken.
    static constexpr float BESIDE = 6.0f;
    /// A lane passed through or moved into needs this much room ahead plus CHANGE_SECONDS of the speed
    /// difference to what is there, and nobody within BESIDE alongside.
    static constexpr float CHANGE_MARGIN = 10.0f;
    static constexpr float CHANGE_SECONDS = 1.2f;
    /// Another lane must be this many metres clearer to be worth the change.
    static constexpr float BETTER_BY = 5.0f;
    /// It brakes when the gap is under this margin plus BRAKE_SECONDS of the speed difference...
    static constexpr float BRAKE_MARGIN = 10.0f;
    static constexpr float BRAKE_SECONDS = 2.6f;
    /// ... plus the distance it takes to shed that difference at this deceleration (m/s²).
    static constexpr float BRAKE_DECELERATION = 20.0f;
    /// Closing slower than this (metres per second) is no reason to brake: a crawling rider steers round.
    static constexpr float MIN_CLOSING = 1.5f;
    /// Closer than this behind slower traffic it brakes however slowly it closes.
    static constexpr float FOLLOW_GAP = 5.0f;
    /// Slower traffic within this many metres ahead on both lanes beside: it closes no faster than
    /// SQUEEZE_CLOSING.
    static constexpr float SQUEEZE_GAP = 25.0f;
    static constexpr float SQUEEZE_CLOSING = 8.0f;
    /// Slower than this it never brakes while there is a lane to move to.
    static constexpr float CRAWL_SPEED = 4.0f;
    /// No closing limit: the rider closes on traffic as fast as it likes.
    static constexpr float NO_CLOSING_LIMIT = 1e9f;
    /// The closing limit looks this many seconds of the rider's speed ahead, on its lane and those beside.
    static constexpr float GOVERN_SECONDS = 2.2f;
    /// Closing this much over the limit it brakes instead of only letting off.
    static constexpr float OVER_CLOSING = 8.0f;
    /// In a lane that braking alone cannot save, a lane is reached across one that has this much room plus
    /// EMERGENCY_SECONDS of the closing speed.
    static constexpr float EMERGENCY_MARGIN = 5.0f;
    static constexpr float EMERGENCY_SECONDS = 0.5f;

    /// Advice for a rider at `position` (near rail point `start`) wanting lane `lane`, at `speed`, looking
    /// `reach` metres ahead; `searchWindow` bounds the rail searches. Needs a road with three rails. Closing
    /// on traffic ahead, on its lane or one beside, faster than `maxClosing` (metres per second) it slows:
    /// a vehicle pulling out leaves a fast rider no time.
    static Advice Advise(const IRaceBotTraffic& traffic, const Vector3& position, int32_t start, int32_t lane,
                         float speed, float reach, int32_t searchWindow, float maxClosing = NO_CLOSING_LIMIT);
};

} // namespace zorbel
