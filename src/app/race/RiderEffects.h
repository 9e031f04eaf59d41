#pragma once

#include "app/models/ModelLook.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class PlayerParticles;
class Transform;

/// The rider's effects, generated from the particle systems the game has: verge sparks, nitro and boost
/// flames, the landing and wheelie dust, crash sparks, the explosions, the shield bubble, the pickups'
/// bursts, the damage smoke, the countdown's revs and every other action's effect. Each becomes an element of
/// the rider's PlayerParticles.
class RiderEffects {
public:
    /// Where the effects sit, in the frame of the objects they are made under.
    struct Anchors {
        Transform* bike = nullptr;   // moves with the motorcycle (wheelie, lean)
        Transform* ground = nullptr; // leans, but stays on the road
        Vector3 exhaust, frontContact, backContact, seat, engine, front, headlight;
        float halfWidth = 0.3f;
    };

    /// Adds one element per action (several for some) to `particles`, the effect objects under the anchors.
    static void Add(PlayerParticles& particles, const Anchors& at, const ModelLook& look);
};

} // namespace zorbel
