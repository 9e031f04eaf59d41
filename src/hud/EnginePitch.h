#pragma once

#include <cstdint>
#include <limits>

#include "engine/Ref.h"
#include "rider/IPlayerSound.h"
#include "rider/RiderPart.h"

namespace zorbel {

class Player;

/// The engine pitch the rev needles follow: the rider's engine sound's, when the rider has one; without it,
/// the same pitch worked out here from the engine (the band's pitch range by the speed while the throttle is
/// held, easing back to 1 when it is not), so the needle moves in a race without sound as well.
class EnginePitch {
public:
    /// This frame's pitch (worked out once per frame), 0 or more; 1 without a rider.
    float Read();

private:
    float Model(const Player& rider);

    Ref<Player> m_rider;
    RiderPart<IPlayerSound> m_sound;
    float m_pitch = 1.0f;
    std::uint64_t m_frame = std::numeric_limits<std::uint64_t>::max();
};

} // namespace zorbel
