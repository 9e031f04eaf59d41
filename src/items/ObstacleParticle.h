#pragma once

#include "engine/Component.h"
#include "rider/PlayerParticlesActions.h"

namespace zorbel {

/// Marks a particle emitter whose particles hurt the rider, and names the effect the rider plays when hit.
class ObstacleParticle : public Component {
public:
    PlayerParticlesActions particle = PlayerParticlesActions::ObstacleRock;
};

} // namespace zorbel
