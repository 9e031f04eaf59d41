#pragma once

#include "core/RaceState.h"
#include "engine/Component.h"

namespace zorbel {

/// Marks an object as an obstacle of the rider; it carries no behaviour.
class PlayerObstacle : public Component {};

struct ObstacleCollisionsTag;
/// The race's one switch of obstacle collisions, known to the hazards as `Obstacle::EnableCollisions`: the
/// rider clears it while it is invulnerable after a crash. It lives here, below the hazards, so the rider can
/// reach it; every race starts with it on.
inline constexpr RaceValue<bool, ObstacleCollisionsTag> ObstacleCollisionsSwitch{true};

} // namespace zorbel
