#pragma once

#include <cstdint>

namespace zorbel {

/// The three lanes of a road; the value is the lane's index in `Road::rails`.
enum class RailType : int32_t { Left = 0, Center = 1, Right = 2 };

} // namespace zorbel
