#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "progress/BoostType.h"
#include "rider/IAutopilotPowers.h"

namespace zorbel {

class GameObstacle;

/// How the autopilot uses the powers its rider carries: it fires a slot's power when traffic is ahead within
/// that power's reach, and while the giant hand is up it strikes at the nearest vehicle on screen. Put on
/// the rider's object; the autopilot finds it there.
class PowerAutopilot : public Component, public IAutopilotPowers {
public:
    /// Metres ahead within which traffic is worth each power; the nitro and the jump ahead look only at the
    /// lane ridden toward.
    float handReach = 50.0f;
    float nitroReach = 60.0f;
    float ufoReach = 80.0f;
    float teleportReach = 25.0f;
    /// Seconds between two tries to fire, and between two strikes of the hand.
    float fireInterval = 1.0f;
    float strikeInterval = 0.6f;

    void AutopilotFrame(int32_t lane) override;

    /// The nearest traffic vehicle still driving ahead of `position` (along `forward`) within `reach`
    /// metres, on `lane` when it is 0 or more; null when there is none.
    static const GameObstacle* TrafficAhead(const Vector3& position, const Vector3& forward, float reach,
                                            int32_t lane);

private:
    float Reach(BoostType type) const;
    bool OwnLaneOnly(BoostType type) const;
    void Strike();

    float m_fireTimer = 0.0f;
    float m_strikeTimer = 0.0f;
};

} // namespace zorbel
