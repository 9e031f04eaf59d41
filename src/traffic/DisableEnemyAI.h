#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Marks a trigger volume in which traffic drivers make no lane changes (see EnemyAI's trigger hooks).
class DisableEnemyAI : public Component {};

} // namespace zorbel
