#pragma once

namespace zorbel {

/// A step of keys-and-pads navigation: the arrow, d-pad or stick direction pressed.
enum class MoveDirection { None, Left, Up, Right, Down };

} // namespace zorbel
