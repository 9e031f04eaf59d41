#pragma once

#include <cstdint>

namespace zorbel {

/// Which verge of the road the rider is on, if any.
enum class RoadEdge : int32_t { None = 0, Left = 1, Right = 2 };

} // namespace zorbel
