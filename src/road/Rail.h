#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace zorbel {

/// One lane centre line: world points from start to finish, Road::DISTANCE_BETWEEN_POINT apart.
struct Rail {
    std::vector<Vector3> points;
};

} // namespace zorbel
