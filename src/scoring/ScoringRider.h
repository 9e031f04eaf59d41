#pragma once

#include "engine/Ref.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerGround.h"
#include "rider/PlayerParticlesActions.h"
#include "rider/RiderPart.h"
#include "road/RoadEdge.h"
#include "scoring/IScoringRider.h"

namespace zorbel {

class GameObject;
class Player;

/// The rider as the scoring components read it: speed, wheelie and special flags, the verge it is on, its
/// effects and its body's radius. Each read is checked, so a part that is gone reads as idle.
class ScoringRider {
public:
    /// Radius used when the rider has no capsule or box collider.
    static constexpr float DEFAULT_RADIUS = 0.5f;

    /// Looks the parts up on the rider's object (null: forgets them).
    void Find(const GameObject* rider);

    float Speed() const;
    bool Wheelie() const;
    bool Special() const;
    RoadEdge Edge() const;
    void Effect(PlayerParticlesActions action) const;
    /// The radius of the rider's capsule; half the narrower side of its box when it has a box instead.
    static float CapsuleRadius(const GameObject& rider);

private:
    RiderPart<IScoringRider> m_standIn;
    Ref<Player> m_player;
    RiderPart<IPlayerGround> m_ground;
    RiderPart<IPlayerEffects> m_effects;
};

} // namespace zorbel
