#pragma once

namespace zorbel {

/// Where text sits in its rectangle: vertical position (upper, middle, lower) then horizontal.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

} // namespace zorbel
