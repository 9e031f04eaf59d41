#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Marks an object as an obstacle of the rider; it carries no behaviour.
class PlayerObstacle : public Component {};

} // namespace zorbel
