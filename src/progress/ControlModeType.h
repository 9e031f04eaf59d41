#pragma once

namespace zorbel {

/// The control schemes of a race.
enum class ControlModeType : int { Accelerometer = 0, Arrows = 1 };

} // namespace zorbel
